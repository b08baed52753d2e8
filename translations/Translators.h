#pragma once
// Loading the programs' texts in one language: the translations compiled
// into the programs (translations/chipshift_<language>.ts) and Qt's own for
// the same language (file dialogs, standard buttons), from the Qt
// installation's translation folder where it has them.

#include "shell/ProgramMain.h"

#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace chipshift {

// The languages the programs have a translation for, as "en", "ja".
std::vector<std::string> translatedLanguages();

// The translators of a language, installed in the running application for
// as long as this lives. An empty language installs nothing: the original
// texts.
class LanguageTexts {
public:
    explicit LanguageTexts(const std::string& language);
    ~LanguageTexts();
    LanguageTexts(const LanguageTexts&) = delete;
    LanguageTexts& operator=(const LanguageTexts&) = delete;

    // Whether Qt's own translation for the language was found and installed.
    bool qtTextsLoaded() const { return qt_ != nullptr; }

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

// The translation layer as programMain takes it: the languages above, and a
// command-line run with a core application whose translators speak the
// language.
Translations qtTranslations();

}  // namespace chipshift
