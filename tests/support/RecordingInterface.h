#pragma once
// A user interface for tests: records every call in order and lets a test act
// at the pumps, as a user clicking cancel or editing the target folder would.

#include "shell/UserInterface.h"

#include <functional>
#include <string>
#include <vector>

namespace chipshift::test {

class RecordingInterface : public UserInterface {
public:
    explicit RecordingInterface(std::string targetFolder = {}) : targetFolder(std::move(targetFolder)) {}

    void showMessage(const Report& message) override { log.push_back("message " + identifierOf(message)); }
    void showError(const Report& error) override { log.push_back("error " + identifierOf(error)); }
    void setStatus(const Report& caption) override { log.push_back("status " + identifierOf(caption)); }
    void setStatusColour(StatusColour colour) override {
        log.push_back(colour == StatusColour::Red ? "colour red" : "colour black");
    }
    void setRunning(bool running) override { log.push_back(running ? "running" : "idle"); }
    void pumpEvents() override;
    void beep() override { log.push_back("beep"); }
    std::string targetFolderText() override {
        ++targetReads;
        return targetFolder;
    }
    void entryPassedOver(const PassedOverEntry& entry) override { passedOver.push_back(entry); }
    void batchStarted(CancelToken& token) override { cancel_ = &token; }
    void batchEnded(const BatchSummary& summary) override {
        cancel_ = nullptr;
        summaries.push_back(summary);
    }
    bool cancelsAtEveryEntry() const override { return cancelAtEveryEntry; }

    // Every call but the target-folder reads, reports by their identifiers
    // and values: e.g. "status BatchRunning 0 2", "message WrongSize",
    // "running", "colour red", "pump", "beep".
    std::vector<std::string> log;
    int targetReads = 0;
    std::string targetFolder;
    // Runs at every pump with the number of the pump (1 for the first).
    std::function<void(RecordingInterface&, int)> onPump;
    // The batch's reports, kept apart from the log of what the window shows.
    std::vector<PassedOverEntry> passedOver;
    std::vector<BatchSummary> summaries;
    // The command line's rule for the cancel request instead of the window's.
    bool cancelAtEveryEntry = false;

    // Asks the running batch to stop, as a click on cancel does; without a
    // running batch it asks nothing of anyone.
    void requestCancel() {
        if (cancel_) cancel_->request();
    }
    // Whether a batch's cancel token is in hand, from batchStarted to batchEnded.
    bool cancelTokenHeld() const { return cancel_ != nullptr; }

    // The log entries that start with prefix.
    std::vector<std::string> entriesStartingWith(const std::string& prefix) const;

private:
    int pumps_ = 0;
    CancelToken* cancel_ = nullptr;
};

}  // namespace chipshift::test
