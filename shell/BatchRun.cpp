#include "shell/BatchRun.h"

#include "shell/OutputName.h"

#include "codec/FormatRegistry.h"
#include "image/Image.h"
#include "shell/BatchDecisions.h"
#include "shell/FileOutput.h"
#include "shell/FileSystem.h"
#include "shell/KeyTransparency.h"
#include "shell/ListFiles.h"
#include "shell/SingleFileRun.h"

#include <optional>
#include <vector>

namespace chipshift {

namespace {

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
    // of its extension, or its outputs would replace a source file or the
    // outputs of an earlier entry. The window's run then does not look at
    // the cancel request.
    PassedOver,
    // The target folder, read afresh for the entry, names no existing
    // folder: nothing of the entry is written and the run ends.
    NoTargetFolder,
    // An error of reading or writing, reported, and the run goes on.
    Failed,
};

// The message the window shows for an entry passed over, if any.
std::optional<Report> messageFor(const Program& program, const PassedOverEntry& event) {
    switch (event.reason) {
        case PassedOverEntry::Reason::WrongSize:
        case PassedOverEntry::Reason::NotRead:
            if (program.reportsWrongSizeInBatch) return Report(Phrase::WrongSize);
            return std::nullopt;
        case PassedOverEntry::Reason::WouldReplaceSource:
            return Report(Phrase::WouldReplaceSource, {event.replacedSource});
        case PassedOverEntry::Reason::WouldReplaceOutputs:
            return Report(Phrase::WouldReplaceEarlierOutputs, {event.path, event.earlierEntry});
        case PassedOverEntry::Reason::NoKeyPalette:
        case PassedOverEntry::Reason::KeyEntryClash:
            // Said by the key colour's own refusal.
            return std::nullopt;
    }
    return std::nullopt;
}

EntryResult convertEntry(const Program& program, const Template& templ, UserInterface& ui,
                         BatchDecisions& decisions, const std::string& entry, const RunOptions& options) {
    // Three fresh images for every entry, released before any message.
    Image source, firstWork, secondWork;
    const EntryDecision decision = decisions.decide(source, entry, [&ui] { return ui.targetFolderText(); });
    switch (decision.kind) {
        case EntryDecision::Kind::NoTargetFolder: return EntryResult::NoTargetFolder;
        case EntryDecision::Kind::PassOver:
            ui.entryPassedOver(decision.passedOver);
            if (const std::optional<Report> message = messageFor(program, decision.passedOver))
                ui.showMessage(*message);
            return EntryResult::PassedOver;
        case EntryDecision::Kind::Convert: break;
    }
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
    {
        FileOutput out(decision.targetFolder, entry);
        program.convertSheet(source, firstWork, secondWork, templ, out);
    }
    decisions.converted(decision.targetFolder, entry);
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
    BatchDecisions decisions(program, list);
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
        // Window events are served after every entry, so that a folder of
        // files passed over never freezes the window; the window looks at
        // the cancel request only after a converted entry, the command line
        // also before the first and after every entry passed over.
        const bool everyEntry = ui.cancelsAtEveryEntry();
        bool cancelled = everyEntry && cancel.requested();
        for (std::size_t i = 0; i < list.size() && !cancelled; ++i) {
            ui.setStatus({Phrase::BatchRunning, {std::to_string(i), count}});
            EntryResult result = EntryResult::Failed;
            try {
                result = convertEntry(program, templ, ui, decisions, list[i], options);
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
            ui.pumpEvents();
            if (result == EntryResult::Converted || everyEntry) cancelled = cancel.requested();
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
