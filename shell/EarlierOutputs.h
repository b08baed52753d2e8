#pragma once
// The outputs a batch has written so far (or, for its plan, would have
// written), each with the entry it belongs to, so that a later entry of the
// same run never replaces them. Outputs that were in the target folder
// before the run began are not remembered: a run into the same folder again
// replaces them as any run does.

#include "shell/Program.h"

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace chipshift {

class EarlierOutputs {
public:
    // The earlier entry that wrote a file one of entry's outputs in
    // targetFolder would replace; empty when none did. Names compare as the
    // file system resolves them: the same name in the same folder, however
    // the folder's text is written, or the same file where it exists.
    std::string writerOf(const Program& program, const std::string& targetFolder, const std::string& entry) const;

    // Remembers entry's outputs in targetFolder as entry's.
    void remember(const Program& program, const std::string& targetFolder, const std::string& entry);

private:
    using Identity = std::pair<dev_t, ino_t>;
    // A file name inside a folder known by its identity.
    using NameInFolder = std::tuple<dev_t, ino_t, std::string>;

    std::vector<std::string> entries_;  // the entries remembered, each once
    std::map<NameInFolder, std::size_t> byName_;
    std::map<Identity, std::size_t> byIdentity_;
};

}  // namespace chipshift
