#include "shell/BatchRun.h"

#include "codec/FormatRegistry.h"
#include "image/Image.h"
#include "shell/BackgroundCommit.h"
#include "shell/BatchDecisions.h"
#include "shell/FileOutput.h"
#include "shell/FileSystem.h"
#include "shell/KeyTransparency.h"
#include "shell/ListFiles.h"
#include "shell/OutputEncoders.h"
#include "shell/SingleFileRun.h"

#include <exception>
#include <map>
#include <optional>
#include <utility>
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

// One entry read and checked without a word to the user: what it came to and
// what is to be said of it. The entry before it is still going to the disk
// meanwhile; the user hears of the entries in their order, and of an entry
// as converted only once its outputs are safe there.
struct PreparedEntry {
    EntryResult result = EntryResult::Converted;
    Image source;               // an entry to convert: its sheet
    std::string targetFolder;   // and where its outputs go
    std::optional<PassedOverEntry> passedOver;
    std::optional<Report> message;
    std::exception_ptr error;  // an error of reading, to be reported in its turn

    void tell(UserInterface& ui) const {
        if (passedOver) ui.entryPassedOver(*passedOver);
        if (message) ui.showMessage(*message);
    }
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

void checkEntry(const Program& program, const Template& templ, UserInterface& ui, BatchDecisions& decisions,
                const std::string& entry, const RunOptions& options, PreparedEntry& prepared) {
    // The same decisions as the folder's plan: size, target folder (read
    // afresh, so an edit between entries applies from the next one on), an
    // output over a source or over an earlier entry's, names that fit.
    const EntryDecision decision =
        decisions.decide(prepared.source, entry, [&ui] { return ui.targetFolderText(); });
    switch (decision.kind) {
        case EntryDecision::Kind::NoTargetFolder: prepared.result = EntryResult::NoTargetFolder; return;
        case EntryDecision::Kind::PassOver:
            prepared.result = EntryResult::PassedOver;
            prepared.passedOver = decision.passedOver;
            prepared.message = messageFor(program, decision.passedOver);
            return;
        case EntryDecision::Kind::Convert: break;
    }
    prepared.targetFolder = decision.targetFolder;
    if (const std::optional<KeyRefusal> refusal = prepareKeyPixels(program, templ, prepared.source, options)) {
        prepared.result = EntryResult::PassedOver;
        prepared.passedOver = passedOverFor(*refusal, entry);
        prepared.message = refusalMessage(*refusal, entry);
    }
}

PreparedEntry prepareEntry(const Program& program, const Template& templ, UserInterface& ui,
                           BatchDecisions& decisions, const std::string& entry, const RunOptions& options) {
    PreparedEntry prepared;
    try {
        checkEntry(program, templ, ui, decisions, entry, options, prepared);
    } catch (...) {
        prepared.error = std::current_exception();
    }
    // Only a sheet to convert is kept.
    if (prepared.error || prepared.result != EntryResult::Converted) prepared.source = Image();
    return prepared;
}

// Converts a checked entry; its outputs are written but not yet under their
// names. The sheet and the work images are released on every way out.
ReplacingFileSet convertEntry(const Program& program, const Template& templ, OutputEncoders& encoders,
                              PreparedEntry& entry, const std::string& path) {
    const Image source = std::move(entry.source);
    Image firstWork, secondWork;
    FileOutput out(entry.targetFolder, path, &encoders);
    program.convertSheet(source, firstWork, secondWork, templ, out);
    // The last outputs are still encoded while the next sheet is read and
    // converted; the commit waits for them.
    return out.takeFilesStillWriting();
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
    // A converted entry's outputs go to the disk while the next sheets are
    // read and converted; the entry counts as converted once they are safe
    // there.
    BackgroundCommit committing;
    std::size_t commitsOutstanding = 0;
    // The outputs of an entry are encoded on every core the run may use.
    OutputEncoders encoders(OutputEncoders::usableCores());
    // Counts the entries whose commits have finished, in their order (all of
    // them, with wait); an entry whose outputs cannot be made safe is an
    // entry that failed.
    const auto countCommits = [&](bool wait) {
        while (commitsOutstanding > 0) {
            const std::optional<std::exception_ptr> outcome = committing.takeFinished(wait);
            if (!outcome) {
                if (wait) commitsOutstanding = 0;  // nothing left in hand
                return;
            }
            --commitsOutstanding;
            if (!*outcome) {
                ++summary.converted;
                continue;
            }
            try {
                std::rethrow_exception(*outcome);
            } catch (const std::exception& error) {
                if (!ui.entryFailed(reportOf(error))) throw;
                ++summary.failed;
            }
        }
    };
    try {
        ui.pumpEvents();
        // Window events are served after every entry, so that a folder of
        // files passed over never freezes the window; the window looks at
        // the cancel request only after a converted entry, the command line
        // also before the first and after every entry passed over.
        const bool everyEntry = ui.cancelsAtEveryEntry();
        bool cancelled = everyEntry && cancel.requested();
        for (std::size_t i = 0; i < list.size() && !cancelled; ++i) {
            PreparedEntry entry = prepareEntry(program, templ, ui, decisions, list[i], options);
            // Whatever is said of an entry not converted comes after the
            // entries before it are counted.
            if (entry.result != EntryResult::Converted || entry.error) countCommits(true);
            ui.setStatus({Phrase::BatchRunning, {std::to_string(i), count}});
            entry.tell(ui);
            EntryResult result = entry.result;
            try {
                if (entry.error) std::rethrow_exception(entry.error);
                if (result == EntryResult::Converted) {
                    // The entries before go to the disk while this one is
                    // converted; each counts as converted once it is there.
                    committing.start(convertEntry(program, templ, encoders, entry, list[i]));
                    ++commitsOutstanding;
                    // No later entry may replace these outputs, even while
                    // they are still on their way to their names.
                    decisions.converted(entry.targetFolder, list[i]);
                    countCommits(false);
                }
            } catch (const std::exception& error) {
                // The entries before are heard of first.
                countCommits(true);
                if (!ui.entryFailed(reportOf(error))) throw;
                result = EntryResult::Failed;
            }
            if (result == EntryResult::NoTargetFolder) {
                summary.ending = BatchSummary::Ending::NoTargetFolder;
                break;
            }
            // A converted entry counts once its outputs are on the disk.
            if (result == EntryResult::Failed) ++summary.failed;
            else if (result == EntryResult::PassedOver) ++summary.passedOver;
            ui.pumpEvents();
            if (result == EntryResult::Converted || everyEntry) cancelled = cancel.requested();
        }
        countCommits(true);
        if (cancelled && summary.converted + summary.passedOver + summary.failed < summary.entries)
            summary.ending = BatchSummary::Ending::Cancelled;
    } catch (...) {
        // The error is reported by the caller; the window must not stay
        // stuck in the running state. The caption keeps the entry's count.
        // The entries whose outputs were still going to the disk are
        // finished and counted first (an error of their own yields to the
        // one being reported).
        while (commitsOutstanding > 0) {
            try {
                countCommits(true);
            } catch (...) {
            }
        }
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
