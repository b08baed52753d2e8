#pragma once
// The command-line mode's side of the user-interface seam: messages as lines
// on standard output, errors on standard error, the running count, every
// entry a batch passes over and its reason on standard error; every text in
// the words of the wording it is given.

#include "shell/UserInterface.h"
#include "shell/Wording.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace chipshift {

class ConsoleInterface : public UserInterface {
public:
    explicit ConsoleInterface(std::string targetFolder = {}, const Wording& wording = originalWording())
        : targetFolder_(std::move(targetFolder)), wording_(wording) {}

    void showMessage(const Report& message) override;
    void showError(const Report& error) override;
    // While a batch runs the caption is the running count, drawn on standard
    // error; the caption set once the batch is idle again ("処理完了") is its
    // result and goes to standard output like every message.
    void setStatus(const Report& caption) override;
    void setStatusColour(StatusColour) override {}
    void setRunning(bool running) override;
    // A signal (Ctrl-C, SIGTERM, SIGHUP) received since the batch began is
    // the console's click on the cancel button.
    void pumpEvents() override;
    void beep() override {}
    std::string targetFolderText() override { return targetFolder_; }

    // One line on standard error naming the entry and why.
    void entryPassedOver(const PassedOverEntry& entry) override;
    // The notes on files and folders, and why a source was not converted,
    // each a line on standard error.
    void explain(const Report& note) override { showError(note); }
    void sheetRefused(const PassedOverEntry& refusal) override;
    void batchStarted(CancelToken& token) override { cancel_ = &token; }
    // Kept for the summary line that ends the command line's batch.
    void batchEnded(const BatchSummary& summary) override {
        cancel_ = nullptr;
        lastBatch_ = summary;
    }
    const std::optional<BatchSummary>& lastBatch() const { return lastBatch_; }
    // --keep-going: an error at an entry is written on standard error and
    // the batch goes on with the next entry.
    void setKeepGoing(bool keepGoing) { keepGoing_ = keepGoing; }
    bool entryFailed(const Report& error) override;
    // A signal is acted on at the next entry, whether the entry in work was
    // converted or passed over.
    bool cancelsAtEveryEntry() const override { return true; }

private:
    void endStatusLine();

    std::string targetFolder_;
    const Wording& wording_;
    bool running_ = false;
    bool keepGoing_ = false;
    bool statusOnLine_ = false;  // a running count is drawn on the terminal's current line
    std::optional<BatchSummary> lastBatch_;
    CancelToken* cancel_ = nullptr;  // the running batch's
};

// The text with its control characters made visible: "\n", "\t", "\r", and
// "\xNN" for the other bytes below 0x20, DEL, and the two bytes of a C1
// control in UTF-8. Names can hold any of them; on a terminal a newline
// would split a message and an escape sequence would reach the terminal.
std::string escapeControls(std::string_view text);

// Writes text and a newline to stream, escaped as above when the stream is
// a terminal and byte for byte otherwise.
void writeLine(std::FILE* stream, const std::string& text);

// "PATH: passed over: REASON", the line for an entry a batch passed over
// ("PATH: not converted: REASON" for a single-file run's source, with the
// frame NotConverted), with the likely fix after the reason.
std::string passedOverLine(const PassedOverEntry& entry, const Wording& wording = originalWording(),
                           Phrase frame = Phrase::PassedOver);

}  // namespace chipshift
