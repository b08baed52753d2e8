#pragma once
// The folder batch run: every picture of a source folder (and of its
// sub-folders whose names match) whose extension is one of the formats read
// (".png", ".bmp", ".xyz") into the target folder.

#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/RunOptions.h"
#include "shell/UserInterface.h"

#include <string>
#include <vector>

namespace chipshift {

enum class BatchOutcome {
    Completed,  // the list was worked through, or the run stopped on a cancel request
    Refused,    // a folder check failed; its message was shown, the window untouched
    // The target folder, read afresh for an entry, named no existing folder:
    // the run ended at that entry without writing anything of it, as an
    // error would (idle controls, the caption keeps the entry's count, no
    // beep), and "変換先ﾌｫﾙﾀﾞがありません" was shown.
    TargetFolderLost,
};

// The batch's work list: every entry of the folder (and of its sub-folders
// whose names match, folders marked with the delimiter) that ends in one of
// the extensions read, letter case ignored, for each extension in the
// registry's order.
std::vector<std::string> listSources(const std::string& sourceFolder);

// Runs the batch. The source folder is the text of the source-folder field;
// the target folder is read through ui.targetFolderText(), at the check and
// afresh (and checked again) for every entry. Every entry passed over, and
// how the run ended once it had begun, are reported through
// ui.entryPassedOver() and ui.batchEnded(). Errors of reading and writing
// leave as exceptions after the idle controls have been restored (the
// caption keeps the count of the entry that failed, and there is no beep).
// With transparency asked for, an entry whose key pixels the outputs cannot
// say is passed over with the reason, as the single-file run would refuse it.
BatchOutcome runBatch(const Program& program, const Template& templ, UserInterface& ui,
                      const std::string& sourceFolderText, const RunOptions& options = {});

}  // namespace chipshift
