#pragma once
// An output sink that keeps a copy of every output, in the order received,
// so tests look at a conversion's outputs without files.

#include "convert/OutputSink.h"

#include <string>
#include <vector>

namespace chipshift::test {

class MemoryOutput : public OutputSink {
public:
    struct Output {
        std::string suffix;
        Image image;
    };

    void write(std::string_view suffix, const Image& image) override {
        outputs.push_back({std::string(suffix), image});
    }

    // The suffixes in the order the outputs arrived.
    std::vector<std::string> suffixes() const;

    // The output of that suffix; a test failure and an empty image if there
    // is none.
    const Image& image(const std::string& suffix) const;

    std::vector<Output> outputs;
};

}  // namespace chipshift::test
