#include "shell/BatchRun.h"

#include "codec/FormatRegistry.h"
#include "image/Image.h"
#include "shell/FileOutput.h"
#include "shell/FileSystem.h"
#include "shell/KeyTransparency.h"
#include "shell/ListFiles.h"
#include "shell/LoadSheet.h"
#include "shell/OutputName.h"
#include "shell/SheetRefusal.h"
#include "shell/SingleFileRun.h"

#include <map>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace chipshift {

namespace {

// The source files of the work list by file identity, taken once, so that
// the check before every entry costs a few look-ups rather than a walk over
// the whole list.
class SourceFiles {
public:
    explicit SourceFiles(const std::vector<std::string>& list) {
        for (const std::string& path : list) {
            if (!path.empty() && path.back() == kPathDelimiter) continue;  // a folder entry
            struct stat st{};
            if (::stat(path.c_str(), &st) == 0) byIdentity_.emplace(std::pair{st.st_dev, st.st_ino}, path);
        }
    }

    // The source file that one of the entry's outputs would replace; empty
    // when none would.
    std::string replacedBy(const Program& program, const std::string& targetFolder,
                           const std::string& entry) const {
        std::vector<std::string> candidates;
        for (const std::string& suffix : program.outputSuffixes) {
            struct stat st{};
            if (::stat(outputName(targetFolder, entry, suffix).c_str(), &st) != 0) continue;
            const auto found = byIdentity_.find({st.st_dev, st.st_ino});
            if (found != byIdentity_.end()) candidates.push_back(found->second);
        }
        if (candidates.empty()) return {};
        // The shared rule decides, on the live file system, which one it is.
        return outputReplacingSource(program, targetFolder, entry, candidates);
    }

private:
    std::map<std::pair<dev_t, ino_t>, std::string> byIdentity_;
};

void enterRunning(UserInterface& ui) {
    ui.setRunning(true);
    ui.setStatusColour(StatusColour::Red);
}

void leaveRunning(UserInterface& ui) {
    ui.setRunning(false);
    ui.setStatusColour(StatusColour::Black);
}

enum class EntryResult {
    Converted,
    // Wrong size (an image over the size limit included), not read because
    // of its extension, or its outputs would replace a source file. The
    // window's run then neither pumps nor looks at the cancel request.
    PassedOver,
    // The target folder, read afresh for the entry, names no existing
    // folder: nothing of the entry is written and the run ends.
    NoTargetFolder,
    // An error of reading or writing, reported, and the run goes on.
    Failed,
};

EntryResult convertEntry(const Program& program, const Template& templ, UserInterface& ui,
                         const SourceFiles& sources, const std::string& entry, const RunOptions& options) {
    // Three fresh images for every entry, released before any message.
    Image source, firstWork, secondWork;
    const SheetCheck check = loadSheet(program, source, entry);
    if (!check.accepted()) {
        ui.entryPassedOver(refusalOf(program, entry, check));
        if (program.reportsWrongSizeInBatch) ui.showMessage({Phrase::WrongSize});
        return EntryResult::PassedOver;
    }

    // An edit made between entries applies from here on, and is checked
    // as the first reading was: emptied or half-typed, it must not send the
    // outputs to the root folder or to whatever the text happens to name.
    const std::string targetFolder = ui.targetFolderText();
    if (!isExistingFolder(targetFolder)) return EntryResult::NoTargetFolder;

    // Converting a folder into itself would write a sheet's outputs over
    // source files that are still to come (or over the sheet itself).
    const std::string replaced = sources.replacedBy(program, targetFolder, entry);
    if (!replaced.empty()) {
        source = Image();
        PassedOverEntry event;
        event.path = entry;
        event.reason = PassedOverEntry::Reason::WouldReplaceSource;
        event.replacedSource = replaced;
        ui.entryPassedOver(event);
        ui.showMessage({Phrase::WouldReplaceSource, {replaced}});
        return EntryResult::PassedOver;
    }

    // Every output name fits the file system, or none is written.
    checkOutputNames(program, targetFolder, entry);
    if (const std::optional<KeyRefusal> refusal = prepareKeyPixels(program, templ, source, options)) {
        source = Image();
        PassedOverEntry event;
        event.path = entry;
        event.reason = refusal->reason == KeyRefusal::Reason::NoPalette ? PassedOverEntry::Reason::NoKeyPalette
                                                                        : PassedOverEntry::Reason::KeyEntryClash;
        event.clashOutput = baseNameOf(entry) + refusal->suffix;
        event.clashEntry = refusal->entry;
        ui.entryPassedOver(event);
        ui.showMessage(refusalMessage(*refusal, entry));
        return EntryResult::PassedOver;
    }
    FileOutput out(targetFolder, entry);
    program.convertSheet(source, firstWork, secondWork, templ, out);
    return EntryResult::Converted;
}

}  // namespace

std::vector<std::string> listSources(const std::string& sourceFolder) {
    std::vector<std::string> list;
    for (const ImageFormat& format : imageFormats())
        listFiles(sourceFolder, {.nameMask = "*" + std::string(format.extension), .recursive = true, .markFolders = true},
                  list);
    return list;
}

BatchOutcome runBatch(const Program& program, const Template& templ, UserInterface& ui,
                      const std::string& sourceFolderText, const RunOptions& options) {
    if (!isExistingFolder(sourceFolderText)) {
        ui.showMessage({Phrase::NoSourceFolder});
        ui.explain(pathExists(sourceFolderText) ? Report(Phrase::NoteSourceIsFile, {sourceFolderText})
                                                : folderNote(sourceFolderText));
        return BatchOutcome::Refused;
    }
    if (!isExistingFolder(ui.targetFolderText())) {
        ui.showMessage({Phrase::NoTargetFolder});
        ui.explain(folderNote(ui.targetFolderText()));
        return BatchOutcome::Refused;
    }

    const std::vector<std::string> list = listSources(sourceFolderText);
    const SourceFiles sources(list);
    const std::string count = std::to_string(list.size());

    BatchSummary summary;
    summary.entries = list.size();
    // The run's own cancel request, which the user interface asks through
    // while the batch runs.
    CancelToken cancel;
    ui.batchStarted(cancel);
    enterRunning(ui);
    try {
        ui.pumpEvents();
        // The window looks at the cancel request only after a converted
        // entry; the command line also before the first and after every
        // entry passed over.
        const bool everyEntry = ui.cancelsAtEveryEntry();
        bool cancelled = everyEntry && cancel.requested();
        for (std::size_t i = 0; i < list.size() && !cancelled; ++i) {
            ui.setStatus({Phrase::BatchRunning, {std::to_string(i), count}});
            EntryResult result = EntryResult::Failed;
            try {
                result = convertEntry(program, templ, ui, sources, list[i], options);
            } catch (const std::exception& error) {
                if (!ui.entryFailed(reportOf(error))) throw;
            }
            if (result == EntryResult::NoTargetFolder) {
                summary.ending = BatchSummary::Ending::NoTargetFolder;
                break;
            }
            if (result == EntryResult::Converted) ++summary.converted;
            else if (result == EntryResult::Failed) ++summary.failed;
            else ++summary.passedOver;
            if (result == EntryResult::PassedOver && !everyEntry) continue;
            ui.pumpEvents();
            cancelled = cancel.requested();
        }
        if (cancelled && summary.converted + summary.passedOver + summary.failed < summary.entries)
            summary.ending = BatchSummary::Ending::Cancelled;
    } catch (...) {
        // The error is reported by the caller; the window must not stay
        // stuck in the running state. The caption keeps the entry's count.
        leaveRunning(ui);
        summary.ending = BatchSummary::Ending::Error;
        ui.batchEnded(summary);
        throw;
    }
    leaveRunning(ui);
    if (summary.ending == BatchSummary::Ending::NoTargetFolder) {
        // Ends as an error would, with the folder check's message.
        ui.showMessage({Phrase::NoTargetFolder});
        ui.explain(folderNote(ui.targetFolderText()));
        ui.batchEnded(summary);
        return BatchOutcome::TargetFolderLost;
    }
    ui.setStatus({Phrase::BatchDone});
    ui.beep();
    ui.batchEnded(summary);
    return BatchOutcome::Completed;
}

}  // namespace chipshift
