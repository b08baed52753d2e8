/*
 * Shows the runs' words on the console: messages go to standard output, while errors, passed-over
 * entries and the running count go to standard error. Text bound for a terminal has its control
 * characters escaped. While a run is marked running, a terminal redraws the count in place, and
 * statusOnLine_ records that the cursor sits at its end, so every other writer first calls
 * endStatusLine. pumpEvents turns an interrupt into a request on the cancel token, when one is
 * held.
 */
#include "shell/ConsoleInterface.h"

#include "shell/InterruptRequest.h"
#include "shell/StandardStreams.h"

#include <unistd.h>

namespace chipshift {

// Newline, tab and carriage return become \n, \t and \r. Other bytes below 0x20, and 0x7F, become
// \xHH. A UTF-8 C1 control (0xC2 then 0x80..0x9F) becomes two \xHH. Every other byte, multi-byte
// UTF-8 included, passes unchanged. Example: ESC gives \x1B, and U+0085 gives \xC2\x85.
std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    const auto hex = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // next is 0 past the end, so a trailing 0xC2 is copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            hex(c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            hex(c);
            hex(next);
            // Skips the second byte, already written.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void writeLine(std::FILE* stream, const std::string& text) {
    // Escapes only on a terminal; a file or a pipe gets the exact text.
    const std::string shown = ::isatty(::fileno(stream)) ? escapeControls(text) : text;
    std::fwrite(shown.data(), 1, shown.size(), stream);
    std::fputc('\n', stream);
}

// why starts as the folder reason, and every case overwrites it. A NotRead path ending in '/' is a
// folder; any other is told by its missing or unread extension, with the list of extensions read.
// A hint, when present, is joined to the reason, and frame sets the sentence around path and
// reason.
std::string passedOverLine(const PassedOverEntry& entry, const Wording& wording, Phrase frame) {
    Report why(Phrase::PassedOverFolder);
    switch (entry.reason) {
        case PassedOverEntry::Reason::WrongSize:
            why = {Phrase::PassedOverSize,
                   {std::to_string(entry.width), std::to_string(entry.height), std::to_string(entry.expectedWidth),
                    std::to_string(entry.expectedHeight)}};
            break;
        case PassedOverEntry::Reason::NotRead:
            if (!entry.path.empty() && entry.path.back() == '/')
                why = {Phrase::PassedOverFolder};
            else if (entry.extension.empty())
                why = {Phrase::PassedOverNoExtension, {readExtensionsList(wording)}};
            else
                why = {Phrase::PassedOverExtension, {entry.extension, readExtensionsList(wording)}};
            break;
        case PassedOverEntry::Reason::WouldReplaceSource:
            why = {Phrase::PassedOverReplacing, {entry.replacedSource}};
            break;
        case PassedOverEntry::Reason::NoKeyPalette:
            why = {Phrase::PassedOverKeyNeedsColour};
            break;
        case PassedOverEntry::Reason::KeyEntryClash:
            why = {Phrase::PassedOverKeyEntryClash, {entry.clashOutput, std::to_string(entry.clashEntry)}};
            break;
        case PassedOverEntry::Reason::WouldReplaceOutputs:
            why = {Phrase::PassedOverReplacingOutputs, {entry.earlierEntry}};
            break;
    }
    std::string reason = wording.words(why);
    if (entry.hint) reason = wording.words({Phrase::ReasonAndHint, {reason, wording.words(*entry.hint)}});
    return wording.words({frame, {entry.path, reason}});
}

// Finishes a count left on the terminal line, so the next output starts on a line of its own.
void ConsoleInterface::endStatusLine() {
    if (statusOnLine_) {
        std::fputs("\n", stderr);
        statusOnLine_ = false;
    }
}

void ConsoleInterface::showMessage(const Report& message) {
    endStatusLine();
    writeLine(stdout, wording_.words(message));
    std::fflush(stdout);
    noteStandardOutputWritten();
}

void ConsoleInterface::showError(const Report& error) {
    endStatusLine();
    writeLine(stderr, wording_.words(error));
}

// Without keep-going the error is not shown and false is returned; with it the error is shown and
// true is returned.
bool ConsoleInterface::entryFailed(const Report& error) {
    if (!keepGoing_) return false;
    showError(error);
    return true;
}

void ConsoleInterface::sheetRefused(const PassedOverEntry& refusal) {
    endStatusLine();
    writeLine(stderr, passedOverLine(refusal, wording_, Phrase::NotConverted));
}

void ConsoleInterface::entryPassedOver(const PassedOverEntry& entry) {
    endStatusLine();
    writeLine(stderr, passedOverLine(entry, wording_));
}

// Outside a run the report is shown as an ordinary message on standard output.
void ConsoleInterface::setStatus(const Report& report) {
    if (!running_) {
        showMessage(report);
        return;
    }
    const std::string caption = wording_.words(report);
    // On a terminal the count is redrawn on one line; into a file or pipe
    // each count is a line of its own.
    if (::isatty(STDERR_FILENO)) {
        // Carriage return and the erase-to-end-of-line sequence overwrite the previous count. The
        // caption is escaped here because it does not pass through writeLine.
        std::fprintf(stderr, "\r\033[K%s", escapeControls(caption).c_str());
        statusOnLine_ = true;
    } else {
        writeLine(stderr, caption);
    }
    std::fflush(stderr);
}

// Leaving the running state ends any count line, so later output is not appended to it.
void ConsoleInterface::setRunning(bool running) {
    running_ = running;
    if (!running) endStatusLine();
}

// An interrupt becomes a cancel request only while a cancel token is held.
void ConsoleInterface::pumpEvents() {
    if (interruptRequested() && cancel_) cancel_->request();
}

}  // namespace chipshift
