/*
 * Turns reports into text: words() takes the phrase's or fault's text from the virtual textOf,
 * which here returns the original text, and fills in the report's values, a non-empty list being
 * added as one last value written as a series. The list helpers fold their items pair by pair
 * through words(), so a Wording that overrides textOf changes the list separators as well as the
 * messages.
 */
#include "shell/Wording.h"

#include "codec/FormatRegistry.h"

namespace chipshift {

std::string Wording::textOf(Phrase phrase) const { return std::string(originalText(phrase)); }

std::string Wording::textOf(ImageFault fault) const { return std::string(originalText(fault)); }

std::string Wording::words(const Report& report) const {
    std::vector<std::string> values = report.values;
    // The list goes after the plain values, so its place holder is the one after theirs.
    if (!report.list.empty()) values.push_back(seriesOf(*this, report.list));
    if (const auto* phrase = std::get_if<Phrase>(&report.id)) return fillIn(textOf(*phrase), values);
    if (const auto* fault = std::get_if<ImageFault>(&report.id)) return fillIn(textOf(*fault), values);
    // A report whose identifier is neither a phrase nor a fault gives its first value as it
    // stands, or an empty text when it has none.
    return values.empty() ? std::string() : values.front();
}

const Wording& originalWording() {
    static const Wording original;
    return original;
}

namespace {

// Folds from the left: for a, b, c, the first step gives ListOfMore of {a, b} and the last gives
// lastTwo of {that, c}. One item comes back alone, with no phrase applied.
std::string joined(const Wording& wording, const std::vector<std::string>& items, Phrase lastTwo) {
    if (items.empty()) return {};
    std::string text = items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        text = wording.words({i + 1 == items.size() ? lastTwo : Phrase::ListOfMore, {text, items[i]}});
    return text;
}

}  // namespace

std::string listOf(const Wording& wording, const std::vector<std::string>& items) {
    return joined(wording, items, Phrase::ListOfTwo);
}

std::string readExtensionsList(const Wording& wording, std::string_view quote) {
    std::vector<std::string> items;
    for (const ImageFormat& format : imageFormats())
        items.push_back(std::string(quote) + std::string(format.extension) + std::string(quote));
    return listOf(wording, items);
}

std::string alternativesOf(const Wording& wording, const std::vector<std::string>& items) {
    return joined(wording, items, Phrase::ListOrTwo);
}

std::string seriesOf(const Wording& wording, const std::vector<std::string>& items) {
    return joined(wording, items, Phrase::ListOfMore);
}

}  // namespace chipshift
