#pragma once
// The wording in the user's language: every phrase and fault goes through
// Qt's translators (QCoreApplication::translate). With no translator
// installed, or none that knows a text, the text is the original.

#include "shell/Wording.h"

#include <string>

namespace chipshift {

class TranslatedWording : public Wording {
public:
    std::string textOf(Phrase phrase) const override;
    std::string textOf(ImageFault fault) const override;
};

// The one the programs use.
const Wording& translatedWording();

}  // namespace chipshift
