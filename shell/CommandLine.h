#pragma once

#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/RunOptions.h"
#include "shell/Wording.h"

#include <optional>
#include <string>
#include <vector>

namespace chipshift {

// Exit statuses of the command-line mode.
enum ExitStatus {
    kExitCompleted = 0,
    kExitRefused = 1,
    kExitError = 2,
    kExitUsage = 64,
    kExitSignalBase = 128,  // plus the number of the signal that stopped the run
    kExitInterrupted = kExitSignalBase + 2,  // Ctrl-C (SIGINT)
};

// The usage; languages are those --lang takes (none: no word of --lang).
std::string usageText(const Program& program, const Wording& wording = originalWording(),
                      const std::vector<std::string>& languages = {});

// The arguments with --template FILE (or --template=FILE) taken out of them,
// wherever it stands before "--".
struct TemplateOption {
    std::optional<std::string> file;
    std::vector<std::string> rest;
    // A usage error (no FILE, or given twice): the arguments are refused.
    std::optional<Phrase> error;
};
TemplateOption takeTemplateOption(const std::vector<std::string>& args);

// The arguments with --transparent (the first palette entry as the key
// colour) or --transparent=RRGGBB (a named colour, six hexadecimal digits,
// "#" in front allowed) taken out of them, wherever it stands before "--".
struct TransparentOption {
    std::optional<KeyColour> key;
    std::vector<std::string> rest;
    // A usage error (given twice, or not a colour): the arguments are refused.
    std::optional<Report> error;
};
TransparentOption takeTransparentOption(const std::vector<std::string>& args);

// The colour of "RRGGBB" or "#RRGGBB" (hexadecimal digits of either case).
std::optional<Color> parseHexColour(std::string_view text);

// Runs the command-line mode on the arguments after the program name:
//   SOURCE_FILE TARGET_FOLDER           the single-file run
//   --folder SOURCE_FOLDER TARGET_FOLDER the folder batch run
//   --help                              the usage
//   --version                           the program's name and the project's version
// and --template FILE with any of them, in place of templ; --transparent
// with a conversion; --keep-going with --folder. Every text in the wording's
// words; the usage names the languages --lang takes. Returns the exit status.
// A folder run returns with SIGINT, SIGTERM and SIGHUP held back (see
// holdStopSignals()): the caller ends the process, by the signal that stopped
// the run (stopSignal()) or by exit.
int runCommandLine(const Program& program, const Template& templ, const std::vector<std::string>& args,
                   const Wording& wording = originalWording(), const std::vector<std::string>& languages = {});

}  // namespace chipshift
