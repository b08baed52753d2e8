#pragma once
// Which language the programs speak. The translation layer offers a set of
// languages; "--lang" picks one of them for a run, else the user's locale
// does, as gettext reads it. An empty choice means the original texts, with
// no translation loaded: the C and POSIX locales (C.UTF-8 too) see exactly
// the texts the programs were written with. A language without a translation
// gets English, the usual fallback of desktop software.

#include "shell/Report.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chipshift {

// Reads an environment variable: its value, or null when it is not set.
using EnvironmentFn = std::function<const char*(const char* name)>;

// The language part of a locale or language name, in lower case: "ja" of
// "ja_JP.UTF-8", "en" of "en@quot"; "c" of "C.UTF-8".
std::string languagePart(std::string_view name);

// The language every locale without a translation of its own falls back to.
inline constexpr std::string_view kFallbackLanguage = "en";

// The language the locale asks for among the available ones, or empty.
// The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty; when it is C or POSIX (C.UTF-8 included, or none is set) the
// texts stay the original ones, whatever LANGUAGE says: that is what scripts
// and the original's users run under. Otherwise each name of LANGUAGE (a
// colon-separated list of preferences) is tried in order, then the locale
// itself; the first whose language has a translation wins, and when none
// has one, the fallback language (when it is available).
std::string languageOfLocale(const EnvironmentFn& env, const std::vector<std::string>& available);

// "--lang LANGUAGE" or "--lang=LANGUAGE", anywhere before a "--".
struct LanguageOption {
    std::optional<std::string> language;  // the language asked for, when given
    // What was wrong, when something was: no translations in this build, or
    // a language without one (the report's value: the languages there are).
    std::optional<Phrase> error;
};

// Takes every "--lang" option out of args and checks its value against the
// available languages (the last one given counts).
LanguageOption takeLanguageOption(std::vector<std::string>& args, const std::vector<std::string>& available);

}  // namespace chipshift
