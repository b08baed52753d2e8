#pragma once
// What the programs tell the user, as an identifier and its values. The runs,
// the command line and the window report; the side that talks to the user
// puts a report into words (shell/Wording.h) in the user's language.

#include "codec/ImageError.h"
#include "codec/TextTable.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace chipshift {

// Every phrase the programs say, in the order of shell/PhraseList.h, which
// holds each one's original text. The window's and the runs' messages are the
// original Japanese, the command line's texts English.
enum class Phrase {
#define CHIPSHIFT_PHRASE(id, marked) id,
#include "shell/PhraseList.h"
#undef CHIPSHIFT_PHRASE
};

// Every phrase, in the order above.
const std::vector<Phrase>& allPhrases();
// The phrase's original text, "%1" and on not yet filled in.
std::string_view originalText(Phrase phrase);
// The phrase's identifier ("NoFile"), for logs and tests.
std::string_view identifierOf(Phrase phrase);
// The phrase's whole entry, with its context in the translation files.
const TextEntry<Phrase>& textEntryOf(Phrase phrase);

struct Report {
    // A phrase of the programs, a fault of reading or writing, or a text
    // that came from elsewhere (another error's message), shown as it is:
    // the one value.
    std::variant<Phrase, ImageFault, std::monostate> id;
    std::vector<std::string> values;
    // When not empty, the last value: items the wording joins with its own
    // separator (the places a template was looked for).
    std::vector<std::string> list;

    Report(Phrase phrase, std::vector<std::string> values = {}) : id(phrase), values(std::move(values)) {}
    Report(ImageFault fault, std::vector<std::string> values, std::vector<std::string> list = {})
        : id(fault), values(std::move(values)), list(std::move(list)) {}
    static Report asItIs(std::string text) { return Report(std::monostate{}, {std::move(text)}); }
    bool operator==(const Report&) const = default;

private:
    Report(std::monostate, std::vector<std::string> values) : id(std::monostate{}), values(std::move(values)) {}
};

// The report of an error: an ImageError's fault and values, any other
// error's message as it is.
Report reportOf(const std::exception& error);

// The identifier and the values, e.g. "WouldReplaceSource /maps/town.png":
// what the tests record.
std::string identifierOf(const Report& report);

}  // namespace chipshift
