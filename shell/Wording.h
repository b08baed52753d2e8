#pragma once
// Puts reports into words. The original wording gives the programs' own
// texts (the runs' Japanese messages, the English of the command line and of
// the errors); a translated one, in the translation layer, gives them in the
// user's language.

#include "shell/Report.h"

#include <string>
#include <string_view>
#include <vector>

namespace chipshift {

class Wording {
public:
    virtual ~Wording() = default;

    // The phrase's or fault's text, "%1" and on not yet filled in.
    virtual std::string textOf(Phrase phrase) const;
    virtual std::string textOf(ImageFault fault) const;

    // The report in words: its text with the values filled in.
    std::string words(const Report& report) const;
};

// The programs' own texts, as they are without a translation.
const Wording& originalWording();

// "a, b and c" in the wording's words; an empty list gives an empty text.
std::string listOf(const Wording& wording, const std::vector<std::string>& items);
// "a, b or c", the same for choices.
std::string alternativesOf(const Wording& wording, const std::vector<std::string>& items);
// "a, b, c": items in a row, each as much as the others (the places looked
// at, in order), joined by the wording's separator alone.
std::string seriesOf(const Wording& wording, const std::vector<std::string>& items);

// The extensions the programs read, in the registry's order, each between
// quotes: ".png", ".bmp" and ".xyz".
std::string readExtensionsList(const Wording& wording, std::string_view quote = "\"");

}  // namespace chipshift
