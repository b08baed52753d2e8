#include "translations/Translators.h"

#include "translations/wording/TranslatedWording.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <clocale>

namespace chipshift {

namespace {

const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnPrefix = QStringLiteral("chipshift_");

std::unique_ptr<QTranslator> installed(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

int runCommandLineIn(const std::string& language, int argc, char** argv, const std::function<int()>& run) {
    // Qt sets the C library's locale from the environment when the
    // application is made; the command line keeps the one it always had,
    // so that everything but the translated texts stays as it was.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    QCoreApplication application(argc, argv);
    std::setlocale(LC_ALL, cLocale.c_str());
    const LanguageTexts texts(language);
    return run();
}

}  // namespace

std::vector<std::string> translatedLanguages() {
    std::vector<std::string> languages;
    const QStringList files = QDir(kOwnFolder).entryList({kOwnPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.push_back(file.mid(kOwnPrefix.size(), file.size() - kOwnPrefix.size() - 3).toStdString());
    return languages;
}

LanguageTexts::LanguageTexts(const std::string& language) {
    if (language.empty()) return;
    const QString name = QString::fromStdString(language);
    // Only the languages of translatedLanguages() come here, and those are
    // compiled in: the programs' own translation is always found.
    own_ = installed(kOwnPrefix + name, kOwnFolder);
    qt_ = installed(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

LanguageTexts::~LanguageTexts() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (own_) QCoreApplication::removeTranslator(own_.get());
}

Translations qtTranslations() {
    return Translations{translatedLanguages(), &runCommandLineIn, &translatedWording()};
}

}  // namespace chipshift
