#include "shell/ProgramMain.h"

#include "shell/CommandLine.h"
#include "shell/HeapSettings.h"
#include "shell/TemplateLookup.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace chipshift {

std::optional<WindowStart> windowStartOf(const std::vector<std::string>& allArgs) {
    // A usage error of --template is the command line's to report.
    const TemplateOption option = takeTemplateOption(allArgs);
    if (!option.error.empty()) return std::nullopt;
    const std::string templateFile = option.file.value_or("");
    const std::vector<std::string>& args = option.rest;
    if (args.empty()) return WindowStart{{}, templateFile};
    const bool afterDashes = args.size() == 2 && args[0] == "--";
    if (args.size() != 1 && !afterDashes) return std::nullopt;
    const std::string& sheet = args.back();
    // An option alone (--help, --version, a mistyped one) is the command
    // line's to answer; so is an empty argument, which names no file.
    if (sheet.empty() || (!afterDashes && sheet[0] == '-')) return std::nullopt;
    return WindowStart{sheet, templateFile};
}

int programMain(const Program& program, int argc, char** argv, WindowFn window) {
    keepReleasedMemoryInHeap();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<WindowStart> start = windowStartOf(args);
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
                         std::getenv("QT_QPA_PLATFORM");
    // A sheet alone without a window to show it in is the command line's
    // usage error (the target folder is missing).
    if (!start || (!start->sheet.empty() && (!window || !display)))
        return runCommandLine(program, programTemplate(), args);
    if (window) {
        // Without a display the toolkit would abort with a message about
        // platform plugins; say plainly what the user can do instead.
        if (!display) {
            std::fprintf(stderr, "%s: no display to open the window on; the command line works without one.\n\n%s",
                         program.name.c_str(), usageText(program).c_str());
            return kExitUsage;
        }
        return window(program, argc, argv, *start);
    }
    std::fputs(usageText(program).c_str(), stdout);
    return kExitCompleted;
}

}  // namespace chipshift
