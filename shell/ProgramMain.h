#pragma once

#include "shell/Program.h"
#include "shell/Wording.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chipshift {

// How the window opens.
struct WindowStart {
    // "Open with": a sheet to show in file mode with its preview; empty for
    // the window as it was left.
    std::string sheet;
    // --template FILE: the template for every run; empty to look for it.
    std::string templateFile;
    // The language to speak (see shell/Language.h); empty for the original
    // texts.
    std::string language;
};

// Opens the program's window and runs it until it is closed.
using WindowFn = int (*)(const Program& program, int argc, char** argv, const WindowStart& start);

// The translation layer, where it is built: the languages it has a
// translation for, and how the command line runs in one of them.
struct Translations {
    std::vector<std::string> languages;
    // Makes the language's texts the ones shown, runs run and returns what
    // it returns. Called only for a language of the list.
    std::function<int(const std::string& language, int argc, char** argv, const std::function<int()>& run)>
        runIn;
    // The words of the command line in the chosen language; the original
    // texts when null.
    const Wording* wording = nullptr;
};

// The window's start when the arguments after the program's name ask for
// the window: none at all, or one sheet file (how a file manager's "Open
// with" starts a program), also after "--", each also with --template FILE.
// Nothing when they are for the command line.
std::optional<WindowStart> windowStartOf(const std::vector<std::string>& args);

// Start-up shared by both programs: the window when the arguments ask for it
// (and it is built), otherwise the command-line mode, or the usage where no
// window is built (window null) and there are no arguments. "--lang" and
// the locale choose among the translations' languages first.
int programMain(const Program& program, int argc, char** argv, WindowFn window,
                const Translations& translations = {});

}  // namespace chipshift
