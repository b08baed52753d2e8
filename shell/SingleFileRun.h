#pragma once
// The single-file run: one source sheet into the program's full set of outputs.

#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/RunOptions.h"
#include "shell/UserInterface.h"

#include <string>

namespace chipshift {

enum class RunOutcome {
    Completed,  // every output written, completion message shown
    Refused,    // a check failed; its message was shown and nothing was written
};

// The note on a path given as a folder that is none: not found, or not a
// folder.
Report folderNote(const std::string& path);

// Runs the checks in their order, reads the source by its extension, checks
// its size (height, then width; an image over the size limit is of the
// wrong size), makes sure that no output would replace the source and that
// every output name fits the file system, converts, and shows "処理完了！".
// With transparency asked for, a source whose key pixels the outputs cannot
// say (image/KeyColour.h, shell/KeyTransparency.h) is refused with a message
// before anything is written.
// Errors of reading and writing are not caught here: they leave as
// exceptions for the top of the program to report, after every image has
// been released.
RunOutcome runSingleFile(const Program& program, const Template& templ, UserInterface& ui,
                         const std::string& sourceText, const std::string& targetText,
                         const RunOptions& options = {});

// The source file that one of the outputs of sourcePath in targetFolder
// would replace, compared by file identity; empty when none would.
std::string outputReplacingSource(const Program& program, const std::string& targetFolder,
                                  const std::string& sourcePath,
                                  const std::vector<std::string>& sources);

// Throws the error of a file that cannot be created (ImageError naming its
// path) when any output name of sourcePath in targetFolder is too long for
// the target's file system: a name longer than its NAME_MAX, or a path (or
// the temporary path beside it) longer than its PATH_MAX. Checked for every
// output before any is written, so that no partial set is left.
void checkOutputNames(const Program& program, const std::string& targetFolder, const std::string& sourcePath);

}  // namespace chipshift
