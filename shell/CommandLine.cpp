#include "shell/CommandLine.h"

#include "codec/FormatRegistry.h"
#include "shell/BatchRun.h"
#include "shell/ConsoleInterface.h"
#include "shell/InterruptRequest.h"
#include "shell/SingleFileRun.h"
#include "shell/Version.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>

namespace chipshift {

std::string usageText(const Program& program) {
    const std::string& n = program.name;
    return "Usage:\n"
           "  " + n + "                                   open the window\n"
           "  " + n + " SHEET_FILE                        open the window with the sheet's preview\n"
           "  " + n + " SOURCE_FILE TARGET_FOLDER         convert one sheet\n"
           "  " + n + " --folder SOURCE_FOLDER TARGET_FOLDER\n"
           "                                            convert every " + readExtensionsText("") + " of a folder\n"
           "  " + n + " --template FILE ...               any of the above with FILE as the template\n"
           "  " + n + " --help                            show this text\n"
           "  " + n + " --version                         show the version\n"
           "\n"
           "Put -- before the two paths when a path begins with \"-\".\n"
           "The template is the first of these that exists, looked for at every load:\n"
           "the FILE of --template (alone, when given); moto.bmp beside the program;\n"
           "the user's own $XDG_CONFIG_HOME/chipshift/moto.bmp (else\n"
           "~/.config/chipshift/moto.bmp); the installed default\n"
           "../share/chipshift/moto.bmp from the program's folder.\n"
           "--lang ja or --lang en shows the texts in Japanese or English, whatever the\n"
           "locale says.\n"
           "Messages go to standard output; errors, the running count of a folder run,\n"
           "every entry it passes over (and why) and its closing summary to standard error.\n"
           "Ctrl-C (or SIGTERM, SIGHUP) during a folder run stops it after the sheet in work;\n"
           "a second one, or one during a single-file run, stops it at once, removing the\n"
           "file being written.\n"
           "\n"
           "Exit status: 0 completed, 1 refused (the message says why), 2 error,\n"
           "64 usage error (the first line says what was wrong),\n"
           "128 + the signal's number (130 for Ctrl-C) stopped by a signal.\n";
}

namespace {

struct Invocation {
    bool folder = false;
    std::string source;
    std::string target;
};

struct Parsed {
    std::optional<Invocation> invocation;
    std::string error;  // what was wrong, when there is no invocation
};

std::string quoted(const std::string& arg) { return "\"" + arg + "\""; }

}  // namespace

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
            if (i + 1 == args.size() || args[i + 1].empty() || args[i + 1][0] == '-') {
                option.error = name + " needs a FILE (write " + name + "=FILE for a name that begins with \"-\")";
                return option;
            }
            file = args[++i];
        } else if (arg.starts_with(name + "=")) {
            file = arg.substr(name.size() + 1);
            if (file->empty()) {
                option.error = name + " needs a FILE";
                return option;
            }
        } else {
            option.rest.push_back(arg);
            continue;
        }
        if (option.file) {
            option.error = name + " is given twice";
            return option;
        }
        option.file = std::move(file);
    }
    return option;
}

namespace {

// [--folder] [--] SOURCE TARGET. Anything else beginning with "-" before
// "--" is an unknown option, so that a mistyped option never becomes a path.
Parsed parse(const std::vector<std::string>& args) {
    Invocation inv;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--folder") {
            if (inv.folder) return {std::nullopt, "--folder is given twice"};
            if (!paths.empty()) return {std::nullopt, "--folder must come before the paths"};
            inv.folder = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h" || arg == "--version")) {
            return {std::nullopt, arg + " takes no other arguments"};
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return {std::nullopt, "unknown option " + quoted(arg) + " (put -- before a path that begins with \"-\")"};
        } else {
            paths.push_back(arg);
        }
    }
    const char* source = inv.folder ? "SOURCE_FOLDER" : "SOURCE_FILE";
    if (paths.empty()) return {std::nullopt, std::string("missing ") + source + " and TARGET_FOLDER"};
    if (paths.size() == 1) return {std::nullopt, "missing TARGET_FOLDER after " + quoted(paths[0])};
    if (paths.size() > 2)
        return {std::nullopt, "too many paths: " + std::to_string(paths.size()) + " given, two expected (" + source +
                                  " and TARGET_FOLDER)"};
    inv.source = paths[0];
    inv.target = paths[1];
    return {inv, {}};
}

std::string signalName(int signo) {
    switch (signo) {
        case SIGINT: return "Ctrl-C (SIGINT)";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
    }
    return "signal " + std::to_string(signo);
}

// The batch's closing line: what was converted, what passed over, and
// whether it stopped early (and why).
std::string summaryLine(const Program& program, const BatchSummary& s, int signo) {
    std::string line = program.name + ": " + std::to_string(s.entries) + (s.entries == 1 ? " entry: " : " entries: ") +
                       std::to_string(s.converted) + " converted, " + std::to_string(s.passedOver) + " passed over, ";
    const std::size_t left = s.entries - s.converted - s.passedOver;
    switch (s.ending) {
        case BatchSummary::Ending::Completed: return line + "completed";
        case BatchSummary::Ending::Cancelled: line += "stopped early by " + signalName(signo); break;
        case BatchSummary::Ending::NoTargetFolder: line += "stopped early: no target folder"; break;
        case BatchSummary::Ending::Error: line += "stopped early by an error"; break;
    }
    return line + " (" + std::to_string(left) + " left)";
}

int runSingle(const Program& program, const Template& templ, const Invocation& inv) {
    ConsoleInterface ui(inv.target);
    const StopSignals stopSignals(StopSignals::Mode::AtOnce);
    try {
        return runSingleFile(program, templ, ui, inv.source, inv.target) == RunOutcome::Completed
                   ? kExitCompleted
                   : kExitRefused;
    } catch (const std::exception& e) {
        ui.showError(e.what());
        return kExitError;
    }
}

int runFolder(const Program& program, const Template& templ, const Invocation& inv) {
    ConsoleInterface ui(inv.target);
    const StopSignals stopSignals(StopSignals::Mode::AfterEntry);
    int status = kExitCompleted;
    try {
        if (runBatch(program, templ, ui, inv.source) != BatchOutcome::Completed) status = kExitRefused;
    } catch (const std::exception& e) {
        ui.showError(e.what());
        status = kExitError;
    }
    if (ui.lastBatch()) writeLine(stderr, summaryLine(program, *ui.lastBatch(), stopSignal()));
    if (status == kExitCompleted && interruptRequested()) status = kExitSignalBase + stopSignal();
    return status;
}

}  // namespace

int runCommandLine(const Program& program, const Template& templ, const std::vector<std::string>& allArgs) {
    const TemplateOption option = takeTemplateOption(allArgs);
    if (!option.error.empty()) {
        writeLine(stderr, program.name + ": " + option.error);
        std::fputs(usageText(program).c_str(), stderr);
        return kExitUsage;
    }
    const std::vector<std::string>& args = option.rest;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(usageText(program).c_str(), stdout);
        return kExitCompleted;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("%s %s\n", program.name.c_str(), projectVersion());
        return kExitCompleted;
    }
    const Parsed parsed = parse(args);
    if (!parsed.invocation) {
        writeLine(stderr, program.name + ": " + parsed.error);
        std::fputs(usageText(program).c_str(), stderr);
        return kExitUsage;
    }
    const Invocation& inv = *parsed.invocation;
    const Template chosen = option.file ? Template(*option.file) : templ;
    return inv.folder ? runFolder(program, chosen, inv) : runSingle(program, chosen, inv);
}

}  // namespace chipshift
