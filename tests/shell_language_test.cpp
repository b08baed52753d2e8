// Which language a run speaks: "--lang", else the locale as gettext reads it,
// among the languages with a translation; the original texts otherwise.

#include "shell/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chipshift {
namespace {

const std::vector<std::string> kAvailable{"en", "ja"};

TEST(Language, TheLocaleChoosesAmongTheTranslations) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;  // empty: the original texts
    };
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "en"}}, "en"},
        {{{"LANG", "EN_us"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "sr_RS@latin"}}, ""},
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
        {{{"LANGUAGE", "ja"}, {"LANG", "C"}}, ""},
        {{{"LANGUAGE", "ja"}}, ""},
    };
    for (const Case& c : cases) {
        const auto env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(languageOfLocale(env, kAvailable), c.language) << testing::PrintToString(c.env);
        EXPECT_EQ(languageOfLocale(env, {}), "") << "no translations at all";
    }
}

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
        const LanguageOption option = takeLanguageOption(args, kAvailable);
        EXPECT_EQ(args, c.rest) << testing::PrintToString(c.args);
        EXPECT_EQ(option.language, c.language) << testing::PrintToString(c.args);
        EXPECT_EQ(!option.error.empty(), c.error) << testing::PrintToString(c.args);
    }
    std::vector<std::string> args{"--lang", "en"};
    EXPECT_EQ(takeLanguageOption(args, kAvailable).error, "");
    args = {"--lang", "de"};
    EXPECT_EQ(takeLanguageOption(args, kAvailable).error, "--lang takes en or ja");
}

}  // namespace
}  // namespace chipshift
