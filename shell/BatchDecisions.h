#pragma once
// What a folder batch does with each entry of its list, decided in one place
// for the run itself and for its plan (the window's folder preview and the
// command line's dry run), so that the plan can never disagree with the run.

#include "image/Image.h"
#include "shell/EarlierOutputs.h"
#include "shell/Program.h"
#include "shell/UserInterface.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace chipshift {

struct EntryDecision {
    enum class Kind {
        Convert,         // the sheet is read into the image and its outputs may be written
        PassOver,        // passedOver says why
        NoTargetFolder,  // the target folder names no existing folder: the run ends here
    };
    Kind kind = Kind::PassOver;
    PassedOverEntry passedOver;  // PassOver
    std::string targetFolder;    // Convert: where the outputs go
};

class BatchDecisions {
public:
    // list: the batch's work list, whose files are the sources no output
    // may replace.
    BatchDecisions(const Program& program, const std::vector<std::string>& list);

    // Reads entry into source and decides, in the run's order: its
    // extension and size; the target folder (read once, through
    // targetFolderText, only for a sheet of the right size); an output that
    // would replace a source file, then one that would replace an output of
    // an earlier entry; every output name fitting the file system. Errors of
    // reading, and an output name that does not fit, leave as exceptions
    // naming the path. Unless the entry is to be converted, source is left
    // empty.
    EntryDecision decide(Image& source, const std::string& entry,
                         const std::function<std::string()>& targetFolderText);

    // The entry's outputs were written (or, for a plan, would be) in
    // targetFolder: no later entry may replace them.
    void converted(const std::string& targetFolder, const std::string& entry);

private:
    // The source file that one of the entry's outputs would replace; empty
    // when none would.
    std::string sourceReplacedBy(const std::string& targetFolder, const std::string& entry) const;

    const Program& program_;
    // The work list's files by identity, taken once, so that the check of
    // every entry costs a few look-ups rather than a walk over the list.
    std::map<std::pair<dev_t, ino_t>, std::string> sources_;
    EarlierOutputs earlier_;
};

}  // namespace chipshift
