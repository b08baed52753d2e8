/*
 * Builds one table from shell/PhraseList.h, the list that also defines the Phrase enum, and
 * answers every lookup of a phrase's text, identifier or entry from it. It also turns an exception
 * into a Report and flattens a report into one line of text.
 */
#include "shell/Report.h"

namespace chipshift {

namespace {

// Expanded from the same list as the enum, so the entries follow its order; #id gives each
// phrase's name as its identifier.
constexpr TextEntry<Phrase> kPhrases[] = {
#define CHIPSHIFT_PHRASE(id, marked) {Phrase::id, #id, marked},
#include "shell/PhraseList.h"
#undef CHIPSHIFT_PHRASE
};

}  // namespace

const std::vector<Phrase>& allPhrases() {
    // Built once, on the first call, and kept for the program's life.
    static const std::vector<Phrase> all = identifiersOf(kPhrases);
    return all;
}

std::string_view originalText(Phrase phrase) { return entryOf(kPhrases, phrase).text; }

const TextEntry<Phrase>& textEntryOf(Phrase phrase) { return entryOf(kPhrases, phrase); }

std::string_view identifierOf(Phrase phrase) { return entryOf(kPhrases, phrase).identifier; }

Report reportOf(const std::exception& error) {
    // Only an ImageError keeps its fault and its list; any other exception becomes its message as
    // the one value.
    if (const auto* image = dynamic_cast<const ImageError*>(&error)) return {image->fault(), image->values(), image->list()};
    return Report::asItIs(error.what());
}

std::string identifierOf(const Report& report) {
    std::string text;
    if (const auto* phrase = std::get_if<Phrase>(&report.id)) text = identifierOf(*phrase);
    else if (const auto* fault = std::get_if<ImageFault>(&report.id)) text = identifierOf(*fault);
    else text = "AsItIs";
    for (const std::string& value : report.values) text += " " + value;
    // List items follow the values with the same single space, so the text does not show where the
    // values end and the list begins.
    for (const std::string& item : report.list) text += " " + item;
    return text;
}

}  // namespace chipshift
