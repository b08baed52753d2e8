#include "shell/Report.h"

namespace chipshift {

namespace {

struct PhraseEntry {
    Phrase phrase;
    std::string_view identifier;
    std::string_view text;
};

constexpr PhraseEntry kPhrases[] = {
#define CHIPSHIFT_PHRASE_ENTRY(id, text) {Phrase::id, #id, text},
    CHIPSHIFT_PHRASES(CHIPSHIFT_PHRASE_ENTRY)
#undef CHIPSHIFT_PHRASE_ENTRY
};

const PhraseEntry& entryOf(Phrase phrase) { return kPhrases[static_cast<std::size_t>(phrase)]; }

}  // namespace

const std::vector<Phrase>& allPhrases() {
    static const std::vector<Phrase> all = [] {
        std::vector<Phrase> phrases;
        for (const PhraseEntry& e : kPhrases) phrases.push_back(e.phrase);
        return phrases;
    }();
    return all;
}

std::string_view originalText(Phrase phrase) { return entryOf(phrase).text; }

std::string_view identifierOf(Phrase phrase) { return entryOf(phrase).identifier; }

Report reportOf(const std::exception& error) {
    if (const auto* image = dynamic_cast<const ImageError*>(&error)) return {image->fault(), image->values()};
    return Report::asItIs(error.what());
}

std::string identifierOf(const Report& report) {
    std::string text;
    if (const auto* phrase = std::get_if<Phrase>(&report.id)) text = identifierOf(*phrase);
    else if (const auto* fault = std::get_if<ImageFault>(&report.id)) text = identifierOf(*fault);
    else text = "AsItIs";
    for (const std::string& value : report.values) text += " " + value;
    return text;
}

}  // namespace chipshift
