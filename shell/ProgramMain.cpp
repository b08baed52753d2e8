#include "shell/ProgramMain.h"

#include "shell/CommandLine.h"
#include "shell/HeapSettings.h"
#include "shell/InterruptRequest.h"
#include "shell/Language.h"
#include "shell/StandardStreams.h"
#include "shell/TemplateLookup.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace chipshift {

std::optional<WindowStart> windowStartOf(const std::vector<std::string>& allArgs) {
    // A usage error of --template is the command line's to report.
    const TemplateOption option = takeTemplateOption(allArgs);
    if (option.error) return std::nullopt;
    const std::string templateFile = option.file.value_or("");
    const std::vector<std::string>& args = option.rest;
    if (args.empty()) return WindowStart{{}, templateFile, {}};
    const bool afterDashes = args.size() == 2 && args[0] == "--";
    if (args.size() != 1 && !afterDashes) return std::nullopt;
    const std::string& sheet = args.back();
    // An option alone (--help, --version, a mistyped one) is the command
    // line's to answer; so is an empty argument, which names no file.
    if (sheet.empty() || (!afterDashes && sheet[0] == '-')) return std::nullopt;
    return WindowStart{sheet, templateFile, {}};
}

namespace {

int runCommandLineIn(const std::string& language, const Translations& translations, int argc, char** argv,
                     const std::function<int()>& run) {
    // The original texts need no translation layer at all.
    if (language.empty() || !translations.runIn) return run();
    return translations.runIn(language, argc, argv, run);
}

}  // namespace

int programMain(const Program& program, int argc, char** argv, WindowFn window,
                const Translations& translations) {
    keepReleasedMemoryInHeap();
    holdClosedStandardStreams();
    const Wording& wording = translations.wording ? *translations.wording : originalWording();
    std::vector<std::string> args(argv + 1, argv + argc);
    const LanguageOption option = takeLanguageOption(args, translations.languages);
    const std::string language =
        option.language ? *option.language
                        : languageOfLocale([](const char* name) { return std::getenv(name); },
                                           translations.languages);
    if (option.error) {
        return runCommandLineIn(language, translations, argc, argv, [&] {
            const Report error(*option.error, {alternativesOf(wording, translations.languages)});
            const std::string text = program.name + ": " + wording.words(error) + "\n" + usageText(program, wording, translations.languages);
            std::fputs(text.c_str(), stderr);
            return static_cast<int>(kExitUsage);
        });
    }
    std::optional<WindowStart> start = windowStartOf(args);
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
                         std::getenv("QT_QPA_PLATFORM");
    // A sheet alone without a window to show it in is the command line's
    // usage error (the target folder is missing).
    if (!start || (!start->sheet.empty() && (!window || !display))) {
        const int status = runCommandLineIn(language, translations, argc, argv,
                                            [&] { return runCommandLine(program, programTemplate(), args, wording,
                                                                               translations.languages); });
        // A run stopped by a signal ends by it once everything is written
        // and cleaned up: a shell that sees only an exit status would run
        // its loop on, as if the user had not asked to stop.
        if (const int signo = stopSignal(); signo != 0 && status == kExitSignalBase + signo) {
            std::fflush(nullptr);
            endBySignal(signo);
        }
        return status;
    }
    start->language = language;
    if (window && display) return window(program, argc, argv, *start);
    return runCommandLineIn(language, translations, argc, argv, [&] {
        if (!window) {
            std::fputs(usageText(program, wording, translations.languages).c_str(), stdout);
            return static_cast<int>(kExitCompleted);
        }
        // Without a display the toolkit would abort with a message about
        // platform plugins; say plainly what the user can do instead.
        const std::string text =
            wording.words({Phrase::NoDisplay, {program.name}}) + "\n\n" + usageText(program, wording, translations.languages);
        std::fputs(text.c_str(), stderr);
        return static_cast<int>(kExitUsage);
    });
}

}  // namespace chipshift
