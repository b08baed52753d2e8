// Which language a run speaks: "--lang", else the locale as gettext reads it,
// among the languages with a translation; the original texts otherwise.

#include "shell/Language.h"

#include "shell/CommandLine.h"
#include "shell/ProgramMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chipshift {
namespace {

// The translations every test here treats as installed; "en" being in this list is what lets a
// locale without a translation fall back to English.
const std::vector<std::string> kAvailable{"en", "ja"};

TEST(Language, TheLocaleChoosesAmongTheTranslations) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;  // empty: the original texts
    };
    // Each case gives the environment and the language languageOfLocale must return, where an
    // empty string means the original texts; for example LANGUAGE "fr:de_AT:ja" skips fr and
    // de_AT, which have no translation, and stops at ja before LANG is read.
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "en"}}, "en"},
        {{{"LANG", "EN_us"}}, "en"},
        // A language without a translation falls back to English.
        {{{"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "pt_BR"}}, "en"},
        {{{"LANG", "sr_RS@latin"}}, "en"},
        // The C and POSIX locales keep the original texts, C.UTF-8 included.
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "c.utf8"}}, ""},
        // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, ""},
        // LANGUAGE: preferences in order, then the locale; none under C.
        {{{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANGUAGE", "fr:de_AT:ja"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANGUAGE", "::en_GB"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANGUAGE", "de:ja"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, ""},
        {{{"LANGUAGE", "ja"}, {"LANG", "C"}}, ""},
        {{{"LANGUAGE", "ja"}}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, so the cases never touch the process environment; a name absent
        // from the map reads as null, which differs from an empty value (the LC_ALL "" case must
        // be skipped, not taken as a locale).
        const auto env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(languageOfLocale(env, kAvailable), c.language) << testing::PrintToString(c.env);
        // With an empty list of translations every case, ja_JP included, must give the original
        // texts, since there is neither a match nor an English fallback.
        EXPECT_EQ(languageOfLocale(env, {}), "") << "no translations at all";
    }
    // Without an English translation there is nothing to fall back to.
    const auto german = [](const char* name) -> const char* { return std::string(name) == "LANG" ? "de_DE" : nullptr; };
    // LANG=de_DE has no translation; the fallback reaches English only when "en" is available, so
    // {"ja"} gives "" and {"en", "ja"} gives "en".
    EXPECT_EQ(languageOfLocale(german, {"ja"}), "");
    EXPECT_EQ(languageOfLocale(german, {"en", "ja"}), "en");
}

// takeLanguageOption removes "--lang" and its value from the vector it is given and keeps the
// other arguments in order; a later "--lang" wins, nothing after "--" is taken, and an unknown,
// empty or missing value sets error and leaves language empty.
TEST(Language, TheOptionIsTakenOutOfTheArguments) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rest;
        std::optional<std::string> language;
        bool error = false;
    };
    const Case cases[] = {
        {{}, {}, std::nullopt},
        {{"--lang", "en"}, {}, "en"},
        {{"--lang=ja"}, {}, "ja"},
        {{"a.png", "--lang", "en", "out"}, {"a.png", "out"}, "en"},
        {{"--lang", "ja", "--folder", "in", "out"}, {"--folder", "in", "out"}, "ja"},
        {{"--lang", "en", "--lang=ja"}, {}, "ja"},
        // After "--" it is a name like any other.
        {{"--", "--lang", "en"}, {"--", "--lang", "en"}, std::nullopt},
        {{"--lang", "en", "--", "--lang=ja"}, {"--", "--lang=ja"}, "en"},
        // Only the languages with a translation.
        {{"--lang", "fr", "a.png"}, {"a.png"}, std::nullopt, true},
        {{"--lang=", "a.png"}, {"a.png"}, std::nullopt, true},
        {{"--lang"}, {}, std::nullopt, true},
        {{"--language=en"}, {"--language=en"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // A copy, because the call edits the vector in place and the case's own args are printed
        // on failure.
        const LanguageOption option = takeLanguageOption(args, kAvailable);
        EXPECT_EQ(args, c.rest) << testing::PrintToString(c.args);
        EXPECT_EQ(option.language, c.language) << testing::PrintToString(c.args);
        EXPECT_EQ(option.error.has_value(), c.error) << testing::PrintToString(c.args);
    }
    std::vector<std::string> args{"--lang", "en"};
    EXPECT_EQ(takeLanguageOption(args, kAvailable).error, std::nullopt);
    args = {"--lang", "de"};
    // An unknown value yields the Phrase::LangTakes error, not just any error.
    EXPECT_EQ(takeLanguageOption(args, kAvailable).error, Phrase::LangTakes);
}

// Sets environment variables for as long as it lives, then puts them back.
class ScopedEnvironment {
public:
    // The old value, or nullopt when the variable was unset, is saved before it is replaced, so
    // the destructor can tell a variable to unset from one set to an empty string.
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    // Every saved name is put back, being unset again if it was absent before, so no case leaks
    // its locale into the next.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) set(name, value);
    }

private:
    // nullopt unsets the variable; any string, even an empty one, is set with overwrite on.
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

// Global because fakeWindow is passed as a plain function pointer and cannot capture; it is reset
// before each case, so nullopt means the window was never opened.
std::optional<std::string> windowLanguage;  // what the window was opened with

// Records the language the window would be opened with and returns status 0 without opening
// anything.
int fakeWindow(const Program&, int, char**, const WindowStart& start) {
    windowLanguage = start.language;
    return 0;
}

// The mode is read from which recorder fires: fakeWindow records the window's language, and the
// translation runner records the command line's language only when a translation runs it, so "C
// --version" leaves both empty.
TEST(Language, TheProgramsSpeakTheChosenLanguageInBothModes) {
    struct Case {
        const char* lang;  // LANG
        std::vector<std::string> args;
        std::optional<std::string> window;       // the window's language, when it opens
        std::optional<std::string> commandLine;  // the command line's, when a translation runs it
        int status = 0;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", {}, "ja", std::nullopt},
        {"en_US.UTF-8", {}, "en", std::nullopt},
        {"de_DE.UTF-8", {}, "en", std::nullopt},
        {"C.UTF-8", {}, "", std::nullopt},
        {"C", {}, "", std::nullopt},
        {"C", {"--lang", "en"}, "en", std::nullopt},
        {"en_US.UTF-8", {"--lang=ja", "town.png"}, "ja", std::nullopt},
        {"en_US.UTF-8", {"--version"}, std::nullopt, "en"},
        {"C", {"--version"}, std::nullopt, std::nullopt},
        {"POSIX", {"--lang", "ja", "--version"}, std::nullopt, "ja"},
        // A language without a translation is a usage error, told in the
        // locale's language.
        {"en_US.UTF-8", {"--lang", "fr"}, std::nullopt, "en", kExitUsage},
        {"C", {"--lang", "fr", "--version"}, std::nullopt, std::nullopt, kExitUsage},
    };
    // Only the name is filled in; it is the prefix the usage message is expected to start with.
    Program program;
    program.name = "mapforge";
    for (const Case& c : cases) {
        // The other locale variables are unset so LANG alone decides, and Qt is given its
        // offscreen platform so no display is needed.
        const ScopedEnvironment env({{"LANG", c.lang},
                                     {"LC_ALL", std::nullopt},
                                     {"LC_MESSAGES", std::nullopt},
                                     {"LANGUAGE", std::nullopt},
                                     {"QT_QPA_PLATFORM", "offscreen"}});
        std::optional<std::string> commandLine;
        // The runner records the language, then returns run()'s result, so the command line's exit
        // status reaches programMain's caller unchanged.
        const Translations translations{
            kAvailable, [&commandLine](const std::string& language, int, char**, const std::function<int()>& run) {
                commandLine = language;
                return run();
            }};
        windowLanguage.reset();
        // argv points into argStrings' buffers, so argStrings must outlive the call; argv[0] is
        // the program name and the array ends with a null pointer as main's argv does.
        std::vector<std::string> argStrings{"mapforge"};
        argStrings.insert(argStrings.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& arg : argStrings) argv.push_back(arg.data());
        argv.push_back(nullptr);

        // Output is captured so version and usage text stay out of the test log; only stderr is
        // kept, for the usage check.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = programMain(program, static_cast<int>(argStrings.size()), argv.data(), &fakeWindow,
                                       translations);
        testing::internal::GetCapturedStdout();
        const std::string errors = testing::internal::GetCapturedStderr();

        const std::string what = std::string("LANG=") + c.lang + " " + testing::PrintToString(c.args);
        EXPECT_EQ(status, c.status) << what;
        EXPECT_EQ(windowLanguage, c.window) << what;
        EXPECT_EQ(commandLine, c.commandLine) << what;
        if (c.status == kExitUsage) {
            // rfind at position 0 checks that stderr begins with the message; the LANG=C and en_US
            // cases expect the same text.
            EXPECT_EQ(errors.rfind("mapforge: --lang takes en or ja\n", 0), 0u) << errors;
        }
    }
}

}  // namespace
}  // namespace chipshift
