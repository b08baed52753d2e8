#pragma once
// The product's memory sink with the look-ups tests want: the suffixes in
// order and the output of one suffix.

#include "shell/MemoryOutput.h"

#include <string>
#include <vector>

namespace chipshift::test {

class MemoryOutput : public chipshift::MemoryOutput {
public:
    // The suffixes in the order the outputs arrived.
    std::vector<std::string> suffixes() const;

    // The output of that suffix; a test failure and an empty image if there
    // is none.
    const Image& image(const std::string& suffix) const;
};

}  // namespace chipshift::test
