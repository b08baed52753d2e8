/*
 * Chooses the language of a run: languageOfLocale reads the locale variables through the given
 * environment function and matches their language parts against the available translations, while
 * takeLanguageOption strips --lang options from the arguments and checks them against the same
 * list, both through languagePart and isAvailable.
 */
#include "shell/Language.h"

#include <algorithm>
#include <cctype>

namespace chipshift {

namespace {

// An empty name never matches, so empty LANGUAGE items and a missing --lang value are rejected
// here.
bool isAvailable(const std::string& language, const std::vector<std::string>& available) {
    return !language.empty() && std::find(available.begin(), available.end(), language) != available.end();
}

// An unset variable reads as empty, the same as one set to "".
std::string variable(const EnvironmentFn& env, const char* name) {
    const char* value = env(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string languagePart(std::string_view name) {
    // Without any separator this is npos and substr keeps the whole name; the unsigned char cast
    // keeps bytes above 127 valid for tolower.
    const std::size_t end = name.find_first_of("_.@");
    std::string part(name.substr(0, end));
    for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return part;
}

std::string languageOfLocale(const EnvironmentFn& env, const std::vector<std::string>& available) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(env, name);
        if (!locale.empty()) break;
    }
    const std::string localeLanguage = languagePart(locale);
    if (localeLanguage.empty() || localeLanguage == "c" || localeLanguage == "posix") return {};

    std::vector<std::string> preferences;
    const std::string list = variable(env, "LANGUAGE");
    // "<=" yields one item even for an empty list, and an empty item after a trailing colon; both
    // fail isAvailable.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        preferences.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    // Example: LANGUAGE "fr:ja", LANG "de_DE.UTF-8", available en and ja: fr fails, ja wins.
    preferences.push_back(locale);
    for (const std::string& preference : preferences) {
        const std::string language = languagePart(preference);
        if (isAvailable(language, available)) return language;
    }
    const std::string fallback(kFallbackLanguage);
    return isAvailable(fallback, available) ? fallback : std::string();
}

LanguageOption takeLanguageOption(std::vector<std::string>& args, const std::vector<std::string>& available) {
    static const std::string kOption = "--lang";
    LanguageOption option;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // The "--" itself stays in args, with everything after it.
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        std::optional<std::string> value;
        if (arg == kOption) {
            // The next argument is taken even when it is "--"; a trailing "--lang" gets an empty
            // value, which fails below.
            if (i + 1 < args.size()) value = args[++i];
            else value = std::string();
        } else if (arg.rfind(kOption + "=", 0) == 0) {
            value = arg.substr(kOption.size() + 1);
        } else {
            rest.push_back(arg);
            continue;
        }
        if (!isAvailable(*value, available)) {
            // Only the first error is kept, and a later valid --lang still sets language.
            if (!option.error) option.error = available.empty() ? Phrase::LangNoTranslations : Phrase::LangTakes;
        } else {
            option.language = *value;
        }
    }
    args = std::move(rest);
    return option;
}

}  // namespace chipshift
