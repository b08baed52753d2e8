#pragma once
// The one seam through which the runs talk to the user. The window implements
// it with Qt, the command-line mode with standard output, the tests with a
// recorder.

#include "shell/CancelToken.h"
#include "shell/Report.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace chipshift {

enum class StatusColour { Black, Red };

// A batch entry that was not converted, and why.
struct PassedOverEntry {
    enum class Reason {
        WrongSize,           // read, but not the program's sheet size (or over the size limit)
        NotRead,             // not read because of its extension (a folder entry has none)
        WouldReplaceSource,  // one of its outputs would replace a source file
        NoKeyPalette,        // transparency from palette entry 0 asked for, and it has no palette
        KeyEntryClash,       // an indexed output would make opaque pixels transparent too
        WouldReplaceOutputs, // one of its outputs would replace an output an earlier entry wrote
    };
    std::string path;
    Reason reason = Reason::NotRead;
    int width = 0, height = 0;                  // WrongSize: the size found
    int expectedWidth = 0, expectedHeight = 0;  // WrongSize: the program's sheet size
    std::string extension;                      // NotRead: the entry's extension, perhaps empty
    std::string replacedSource;                 // WouldReplaceSource: the source file
    std::string earlierEntry;                   // WouldReplaceOutputs: the entry that wrote it
    // The likely fix, where there is one: the sheet is the other program's,
    // or its extension is read in lower case.
    std::optional<Report> hint;
    std::string clashOutput;                    // KeyEntryClash: the output's file name
    std::uint32_t clashEntry = 0;               // KeyEntryClash: the template's palette entry
};

// How a batch run ended, once it had begun working through its list.
struct BatchSummary {
    enum class Ending {
        Completed,       // every entry was visited
        Cancelled,       // stopped on a cancel request with entries left
        NoTargetFolder,  // the target folder named no existing folder at an entry
        Error,           // an error of reading or writing ended it
    };
    std::size_t entries = 0, converted = 0, passedOver = 0;
    std::size_t failed = 0;  // entries an error ended, when the run went on after them
    Ending ending = Ending::Completed;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // What happens is reported as an identifier and its values; each user
    // interface puts it into words in the user's language.

    // A message the user must acknowledge (a modal box in the window).
    virtual void showMessage(const Report& message) = 0;
    // After a message about a file or folder: a note that names it and,
    // where there is one, the likely fix. The command line writes it on
    // standard error; the window's fields already name every path.
    virtual void explain(const Report&) {}
    // After "不正なサイズです。" in a single-file run: why the source was not
    // converted, as a batch tells an entry it passes over.
    virtual void sheetRefused(const PassedOverEntry&) {}
    // An error that ended a run (the application's error box in the window).
    virtual void showError(const Report& error) = 0;

    // The batch run's status label and running state.
    virtual void setStatus(const Report& caption) = 0;
    virtual void setStatusColour(StatusColour colour) = 0;
    // Running: the folder start button disabled and the cancel button shown
    // over it. Idle: the reverse.
    virtual void setRunning(bool running) = 0;
    // Serves pending events (clicks on cancel, edits, repaints); called
    // after every entry of a batch.
    virtual void pumpEvents() = 0;
    virtual void beep() = 0;

    // The batch run rereads its target folder for every entry, so an edit
    // made between entries applies from the next one on.
    virtual std::string targetFolderText() = 0;

    // A batch entering the running state hands over its cancel token: a
    // request to stop made until batchEnded goes through it. The token
    // belongs to the run and is not to be used after batchEnded.
    virtual void batchStarted(CancelToken&) {}
    // What a batch did, as values, for a user interface that reports more
    // than the messages (the command line); the window shows nothing more.
    virtual void entryPassedOver(const PassedOverEntry&) {}
    // Once per batch that entered the running state, however it ended.
    virtual void batchEnded(const BatchSummary&) {}
    // An error of reading or writing ended an entry's conversion (nothing of
    // that entry is kept). True: it has been reported and the batch goes on
    // with the next entry (the command line's --keep-going). False, as in
    // the window: the error ends the batch and leaves as an exception.
    virtual bool entryFailed(const Report&) { return false; }

    // When the batch looks at the cancel request. False (the window): once
    // after every converted entry. True (the command line): before the
    // first entry and after every entry, passed-over ones included, so a
    // request never waits for a sheet of the right size.
    virtual bool cancelsAtEveryEntry() const { return false; }
};

}  // namespace chipshift
