/*
 * Turns the arguments after the program name into one run and its exit status. runCommandLine
 * hands them to runArguments, which takes out --template and then --transparent wherever they
 * stand before "--", answers a lone --help or --version, and lets parse check the remaining
 * options and the two paths. The Invocation that parse yields picks runDryRun, runFolder or
 * runSingle. Each of these builds a ConsoleInterface on the target and maps the run's outcome, any
 * exception and any stop signal to a status. The batch summary line and the usage text are
 * composed here from the wording's phrases.
 */
#include "shell/CommandLine.h"

#include "shell/BatchPlan.h"
#include "shell/BatchRun.h"
#include "shell/ConsoleInterface.h"
#include "shell/InterruptRequest.h"
#include "shell/SingleFileRun.h"
#include "shell/StandardStreams.h"
#include "shell/Version.h"

#include <csignal>
#include <cstring>
#include <cstdio>
#include <exception>
#include <optional>

namespace chipshift {

std::string usageText(const Program& program, const Wording& wording, const std::vector<std::string>& languages) {
    // A description on a line of its own stands in the column of the
    // others, which moves with the length of the program's name: it is
    // measured on the line of the name alone, the first after "Usage:".
    static const std::string kIndent = "\x01";
    // With no languages the language line is empty, so the usage says nothing of --lang.
    const std::string languageLine =
        languages.empty() ? std::string() : wording.words({Phrase::UsageLanguages, {alternativesOf(wording, languages)}});
    std::string text =
        wording.words({Phrase::Usage, {program.name, readExtensionsList(wording, ""), languageLine, kIndent}});
    const std::string nameLine = "\n  " + program.name + " ";
    std::size_t column = 0;
    // The name line is found by a newline, two spaces, the name and a space; the column is the
    // first non-space after it, counted from the line's start. Example: name cs and the line "  cs
    // SOURCE_FILE" start the search at 5 and give column 8. With no such line, or nothing after
    // the name, the column stays 0 and every marker simply vanishes.
    if (const std::size_t at = text.find(nameLine); at != std::string::npos) {
        const std::size_t lineStart = at + 1;
        const std::size_t description = text.find_first_not_of(' ', lineStart + nameLine.size() - 1);
        if (description != std::string::npos) column = description - lineStart;
    }
    // The search resumes where the last replacement began; the spaces put there hold no marker, so
    // each marker is replaced exactly once.
    for (std::size_t at = text.find(kIndent); at != std::string::npos; at = text.find(kIndent, at))
        text.replace(at, kIndent.size(), std::string(column, ' '));
    return text;
}

namespace {

// One command-line run as parse reads it: the mode flags and the two paths.
struct Invocation {
    bool folder = false;
    bool dryRun = false;  // --dry-run: the folder run's plan, nothing written
    bool keepGoing = false;  // --keep-going: a damaged file does not end a folder run
    std::string source;
    std::string target;
};

// parse sets exactly one of the two.
struct Parsed {
    std::optional<Invocation> invocation;
    std::optional<Report> error;  // what was wrong, when there is no invocation
};

}  // namespace

// Copies every argument into rest except --template and its file. At "--" that argument and all
// after it are copied unchanged, so a path after it may be spelt like the option. The first error
// returns at once, with rest only partly filled. Example: {"a", "--template", "t", "b"} gives file
// "t" and rest {"a", "b"}.
TemplateOption takeTemplateOption(const std::vector<std::string>& args) {
    TemplateOption option;
    static const std::string name = "--template";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            option.rest.insert(option.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        std::optional<std::string> file;
        if (arg == name) {
            // A separate FILE must exist, be non-empty and not start with '-', so "--template
            // --folder" is refused instead of taking the option as a file name.
            if (i + 1 == args.size() || args[i + 1].empty() || args[i + 1][0] == '-') {
                option.error = Phrase::TemplateNeedsFile;
                return option;
            }
            file = args[++i];
        } else if (arg.starts_with(name + "=")) {
            file = arg.substr(name.size() + 1);
            if (file->empty()) {
                option.error = Phrase::TemplateNeedsFileAfterEquals;
                return option;
            }
        } else {
            option.rest.push_back(arg);
            continue;
        }
        // A second --template is refused even when it names the same file.
        if (option.file) {
            option.error = Phrase::TemplateTwice;
            return option;
        }
        option.file = std::move(file);
    }
    return option;
}

// Takes exactly six hex digits after at most one '#'. They are read most significant first and
// split into three bytes. Example: "#FF8000" gives value 0xFF8000 and Color{0xFF, 0x80, 0x00},
// while "FF800" or "GG8000" give nullopt.
std::optional<Color> parseHexColour(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)};
}

// The same scan as takeTemplateOption: the option is removed from rest, "--" and what follows pass
// unchanged, and the first error returns at once.
TransparentOption takeTransparentOption(const std::vector<std::string>& args) {
    TransparentOption option;
    static const std::string name = "--transparent";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            option.rest.insert(option.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        // A bare --transparent keeps this default-constructed key; only the "=" form fills in a
        // named colour.
        KeyColour key;
        if (arg.starts_with(name + "=")) {
            const std::string colour = arg.substr(name.size() + 1);
            const std::optional<Color> named = parseHexColour(colour);
            if (!named) {
                // The rejected text goes into the report, so the user sees what was not read as a
                // colour.
                option.error = Report(Phrase::TransparentBadColour, {colour});
                return option;
            }
            key = {KeyColour::Kind::Named, *named};
        } else if (arg != name) {
            option.rest.push_back(arg);
            continue;
        }
        if (option.key) {
            option.error = Report(Phrase::TransparentTwice);
            return option;
        }
        option.key = key;
    }
    return option;
}

namespace {

// [--folder] [--keep-going] [--] SOURCE TARGET. Anything else beginning with "-" before
// "--" is an unknown option, so that a mistyped option never becomes a path.
Parsed parse(const std::vector<std::string>& args) {
    Invocation inv;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // After "--" every argument is a path, even one that begins with '-'.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--folder") {
            if (inv.folder) return {std::nullopt, Report(Phrase::FolderTwice)};
            // --folder after a path is refused; the path errors below name SOURCE_FOLDER or
            // SOURCE_FILE by this flag.
            if (!paths.empty()) return {std::nullopt, Report(Phrase::FolderAfterPaths)};
            inv.folder = true;
        } else if (!optionsEnded && arg == "--dry-run") {
            // --dry-run and --keep-going may be repeated; only --folder is checked for a second
            // use.
            inv.dryRun = true;
        } else if (!optionsEnded && arg == "--keep-going") {
            inv.keepGoing = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h" || arg == "--version")) {
            // A lone --help or --version was answered before parse, so reaching here means they
            // came with other arguments.
            return {std::nullopt, Report(Phrase::TakesNoArguments, {arg})};
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return {std::nullopt, Report(Phrase::UnknownOption, {arg})};
        } else {
            paths.push_back(arg);
        }
    }
    const char* source = inv.folder ? "SOURCE_FOLDER" : "SOURCE_FILE";
    // Exactly two paths are needed. --dry-run without --folder is refused only once the path count
    // is right.
    if (paths.empty()) return {std::nullopt, Report(Phrase::MissingPaths, {source})};
    if (paths.size() == 1) return {std::nullopt, Report(Phrase::MissingTarget, {paths[0]})};
    if (paths.size() > 2)
        return {std::nullopt, Report(Phrase::TooManyPaths, {std::to_string(paths.size()), source})};
    if (inv.dryRun && !inv.folder) return {std::nullopt, Report(Phrase::DryRunNeedsFolder)};
    inv.source = paths[0];
    inv.target = paths[1];
    return {inv, {}};
}

// SIGINT, SIGTERM and SIGHUP have fixed names; any other signal is named by its number through the
// wording.
std::string signalName(int signo, const Wording& wording) {
    switch (signo) {
        case SIGINT: return "Ctrl-C (SIGINT)";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
    }
    return wording.words({Phrase::SignalNumber, {std::to_string(signo)}});
}

// The batch's closing line: what was converted, what passed over, and
// whether it stopped early (and why). A signal that came while the last
// entry was in work stops the run as well: the line says so, as the exit
// status does.
std::string summaryLine(const Program& program, const BatchSummary& s, int signo, const Wording& wording) {
    // The entries that were neither converted, passed over nor failed. Example: 10 entries with 6
    // converted, 1 passed over and 0 failed give 3 left.
    const std::string left = std::to_string(s.entries - s.converted - s.passedOver - s.failed);
    Report ending(Phrase::EndedCompleted);
    switch (s.ending) {
        case BatchSummary::Ending::Completed:
            // A run that reached its end but saw a signal during its last entry is still reported
            // as stopped by that signal.
            if (signo != 0) ending = {Phrase::EndedBySignal, {signalName(signo, wording), left}};
            break;
        case BatchSummary::Ending::Cancelled: ending = {Phrase::EndedBySignal, {signalName(signo, wording), left}}; break;
        case BatchSummary::Ending::NoTargetFolder: ending = {Phrase::EndedNoTargetFolder, {left}}; break;
        case BatchSummary::Ending::Error: ending = {Phrase::EndedByError, {left}}; break;
    }
    // The failed entries are counted only when there are any, so that a
    // run without --keep-going ends as it always has.
    const Phrase summary = s.failed > 0        ? (s.entries == 1 ? Phrase::SummaryOneEntryFailed : Phrase::SummaryEntriesFailed)
                           : s.entries == 1 ? Phrase::SummaryOneEntry
                                            : Phrase::SummaryEntries;
    // The arguments always come in this order: name, entries, converted, passed over, ending,
    // failed.
    return wording.words({summary,
                          {program.name, std::to_string(s.entries), std::to_string(s.converted),
                           std::to_string(s.passedOver), wording.words(ending), std::to_string(s.failed)}});
}

// A completed single-file run exits 0 and any other outcome exits 1. An exception is shown as an
// error and exits 2.
int runSingle(const Program& program, const Template& templ, const Invocation& inv, const RunOptions& options,
              const Wording& wording) {
    ConsoleInterface ui(inv.target, wording);
    // Held for the whole run in AtOnce mode, where the folder run uses AfterEntry.
    const StopSignals stopSignals(StopSignals::Mode::AtOnce);
    try {
        return runSingleFile(program, templ, ui, inv.source, inv.target, options) == RunOutcome::Completed
                   ? kExitCompleted
                   : kExitRefused;
    } catch (const std::exception& e) {
        ui.showError(reportOf(e));
        return kExitError;
    }
}

// The status starts as completed. A refusal or an exception replaces it first; only a
// still-completed status is then changed by a signal, and after that by failed entries.
int runFolder(const Program& program, const Template& templ, const Invocation& inv, const RunOptions& options,
              const Wording& wording) {
    ConsoleInterface ui(inv.target, wording);
    ui.setKeepGoing(inv.keepGoing);
    int status = kExitCompleted;
    {
        // The braces end this object's lifetime after holdStopSignals and before stopSignal() is
        // read below.
        const StopSignals stopSignals(StopSignals::Mode::AfterEntry);
        try {
            // Both Refused and TargetFolderLost exit 1.
            if (runBatch(program, templ, ui, inv.source, options) != BatchOutcome::Completed) status = kExitRefused;
        } catch (const std::exception& e) {
            ui.showError(reportOf(e));
            status = kExitError;
        }
        // The signal read below is the last one that counts: the summary
        // and the exit status both say it, and a later one waits unheard.
        holdStopSignals();
    }
    const int signo = stopSignal();
    // A signal turns a completed run into 128 plus its number; SIGINT gives kExitInterrupted, 130.
    if (status == kExitCompleted && signo != 0) status = kExitSignalBase + signo;
    // Entries an error ended, when the run went on after them, make it an
    // error all the same.
    if (status == kExitCompleted && ui.lastBatch() && ui.lastBatch()->failed > 0) status = kExitError;
    // An error or a lost target folder that ended the run is what both report.
    if (ui.lastBatch()) writeLine(stderr, summaryLine(program, *ui.lastBatch(), signo, wording));
    return status;
}

// Says what the folder run would do, on standard error as the run says it,
// and exits as the run would; writes nothing.
int runDryRun(const Program& program, const Template& templ, const Invocation& inv, const RunOptions& options,
              const Wording& wording) {
    ConsoleInterface ui(inv.target, wording);
    ui.setKeepGoing(inv.keepGoing);
    const BatchPlan plan = planBatch(program, templ, inv.source, inv.target, {}, {options, inv.keepGoing});
    // Only the two folder checks end the dry run here, each with its message and exit 1. A ready
    // or cancelled plan goes on to tell its entries.
    switch (plan.status) {
        case BatchPlan::Status::NoSourceFolder: ui.showMessage({Phrase::NoSourceFolder}); return kExitRefused;
        case BatchPlan::Status::NoTargetFolder: ui.showMessage({Phrase::NoTargetFolder}); return kExitRefused;
        case BatchPlan::Status::Ready:
        case BatchPlan::Status::Cancelled: break;
    }
    // In the entries' order, as the run tells them.
    std::size_t failure = 0;
    // failure is a cursor shared by every call. Each call tells the failures recorded at or before
    // the given passed-over position and not yet told. Example: a failure with afterPassedOver 1
    // is told after passedOver[0] and before passedOver[1]. entryFailed prints them only with
    // --keep-going.
    const auto failuresBefore = [&](std::size_t passedOver) {
        for (; failure < plan.failed.size() && plan.failed[failure].afterPassedOver <= passedOver; ++failure)
            ui.entryFailed(plan.failed[failure].error);
    };
    for (std::size_t i = 0; i < plan.passedOver.size(); ++i) {
        failuresBefore(i);
        ui.entryPassedOver(plan.passedOver[i]);
    }
    // Tells the failures after the last passed-over entry, or all of them when none was passed
    // over.
    failuresBefore(plan.passedOver.size());
    // An error that ended the planned run is shown as the real run would show it.
    if (plan.summary.ending == BatchSummary::Ending::Error) ui.showError(plan.error);
    // Signal 0, so the summary names no signal.
    writeLine(stderr, wording.words({Phrase::DryRunSummary, {summaryLine(program, plan.summary, 0, wording)}}));
    switch (plan.summary.ending) {
        case BatchSummary::Ending::Error: return kExitError;
        case BatchSummary::Ending::NoTargetFolder: return kExitRefused;
        case BatchSummary::Ending::Completed:
        case BatchSummary::Ending::Cancelled: break;
    }
    // As in runFolder, failed entries turn an otherwise completed run into exit 2.
    return plan.summary.failed > 0 ? kExitError : kExitCompleted;
}

// Options are taken in a fixed order: --template from all arguments, --transparent from what is
// left, then --help or --version only as the sole remaining argument, then parse. Any usage error
// prints the message and the usage on standard error and exits 64.
int runArguments(const Program& program, const Template& templ, const std::vector<std::string>& allArgs,
                 const Wording& wording, const std::vector<std::string>& languages) {
    const TemplateOption option = takeTemplateOption(allArgs);
    if (option.error) {
        writeLine(stderr, program.name + ": " + wording.words({*option.error}));
        std::fputs(usageText(program, wording, languages).c_str(), stderr);
        return kExitUsage;
    }
    const TransparentOption transparent = takeTransparentOption(option.rest);
    if (transparent.error) {
        writeLine(stderr, program.name + ": " + wording.words(*transparent.error));
        std::fputs(usageText(program, wording).c_str(), stderr);
        return kExitUsage;
    }
    const std::vector<std::string>& args = transparent.rest;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(usageText(program, wording, languages).c_str(), stdout);
        return kExitCompleted;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("%s %s\n", program.name.c_str(), projectVersion());
        return kExitCompleted;
    }
    const Parsed parsed = parse(args);
    if (!parsed.invocation) {
        writeLine(stderr, program.name + ": " + wording.words(*parsed.error));
        std::fputs(usageText(program, wording, languages).c_str(), stderr);
        return kExitUsage;
    }
    const Invocation& inv = *parsed.invocation;
    // The --template file replaces the given template for this run only.
    const Template chosen = option.file ? Template(*option.file) : templ;
    const RunOptions options{transparent.key};
    // --dry-run takes precedence over the folder run; parse has already made sure it comes with
    // --folder.
    if (inv.dryRun) return runDryRun(program, chosen, inv, options, wording);
    return inv.folder ? runFolder(program, chosen, inv, options, wording)
                      : runSingle(program, chosen, inv, options, wording);
}

}  // namespace

// Only a completed status is changed by lost output; a refusal, a usage error or a signal status
// keeps its own code.
int runCommandLine(const Program& program, const Template& templ, const std::vector<std::string>& args,
                   const Wording& wording, const std::vector<std::string>& languages) {
    int status = runArguments(program, templ, args, wording, languages);
    // A message lost on its way to standard output is a failure, even of a
    // run that did everything else.
    if (const int error = standardOutputError()) {
        writeLine(stderr, wording.words({Phrase::StandardOutputFailed, {program.name, std::strerror(error)}}));
        if (status == kExitCompleted) status = kExitError;
    }
    return status;
}

}  // namespace chipshift
