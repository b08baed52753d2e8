// The translated wording: every report goes through Qt's translators under
// the context and source text the translation files hold, and with no
// translator it gives the original texts exactly.
#include "translations/Translators.h"
#include "translations/wording/TranslatedWording.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

namespace chipshift {
namespace {

// The placeholders a text holds: "%1", "%2" …
std::set<std::string> placeholdersOf(const std::string& text) {
    std::set<std::string> found;
    const std::regex placeholder("%[1-9]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Answers every text with its context in front, as a translation file that
// knows every text would.
class ContextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        return QString::fromUtf8(context) + ": " + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

class TranslatedWordingTest : public testing::Test {
public:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "translations_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }

private:
    static inline QCoreApplication* app_ = nullptr;
};

TEST_F(TranslatedWordingTest, EveryReportGoesThroughTheTranslatorsUnderItsContext) {
    ContextTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const Wording& words = translatedWording();
    EXPECT_EQ(words.words({Phrase::Done}), "Messages: 処理完了！");
    EXPECT_EQ(words.words({Phrase::BatchRunning, {"1", "3"}}), "Messages: 処理中...1/3");
    EXPECT_EQ(words.words({Phrase::FolderTwice}), "CommandLine: --folder is given twice");
    EXPECT_EQ(words.words({ImageFault::CannotOpen, {"/maps/town.png", "No such file or directory"}}),
              "Errors: cannot open /maps/town.png: No such file or directory");
    for (const Phrase phrase : allPhrases()) {
        const std::string text = words.textOf(phrase);
        EXPECT_TRUE(text.starts_with("Messages: ") || text.starts_with("CommandLine: ")) << text;
    }
    for (const ImageFault fault : allImageFaults())
        EXPECT_EQ(words.textOf(fault), "Errors: " + std::string(originalText(fault)));
    QCoreApplication::removeTranslator(&translator);

    // With no translator every text comes back byte for byte as it was
    // written, half-width katakana and all.
    for (const Phrase phrase : allPhrases()) EXPECT_EQ(words.textOf(phrase), originalText(phrase)) << identifierOf(phrase);
    for (const ImageFault fault : allImageFaults())
        EXPECT_EQ(words.textOf(fault), originalText(fault)) << identifierOf(fault);
}

TEST_F(TranslatedWordingTest, BothLanguagesHaveEveryTextWithItsValues) {
    const std::string path = "/maps/町 100%2.png";
    for (const std::string language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        const LanguageTexts texts(language);
        const Wording& words = translatedWording();
        for (const Phrase phrase : allPhrases()) {
            const std::string text = words.textOf(phrase);
            const std::string original(originalText(phrase));
            // The picker's refusal names no format in the original words;
            // a translation names every one read.
            std::set<std::string> placeholders = placeholdersOf(original);
            if (phrase == Phrase::NotBmpOrPng && language == "en") placeholders.insert("%1");
            EXPECT_EQ(placeholdersOf(text), placeholders) << identifierOf(phrase) << ": " << text;
            if (language == "en")
                EXPECT_TRUE(isAscii(text)) << identifierOf(phrase) << ": " << text;
            else if (isAscii(original))
                EXPECT_FALSE(isAscii(text)) << identifierOf(phrase) << ": " << text;
            else
                EXPECT_EQ(text, original) << identifierOf(phrase);  // the original Japanese stays exactly
        }
        // The English refusal is true: every extension read, in lower case.
        if (language == "en") {
            EXPECT_EQ(words.words({Phrase::NotBmpOrPng, {readExtensionsList(words, "")}}),
                      "Only .png, .bmp and .xyz files are read (extensions are matched exactly, in lower case).");
        }
        for (const ImageFault fault : allImageFaults()) {
            const std::string text = words.textOf(fault);
            const std::string original(originalText(fault));
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(original)) << identifierOf(fault) << ": " << text;
            EXPECT_EQ(isAscii(text), language == "en") << identifierOf(fault) << ": " << text;
            // Every error names its file, in both languages.
            const std::string shown = words.words({fault, {path, "2", "3", "4"}});
            EXPECT_NE(shown.find(path), std::string::npos) << identifierOf(fault) << ": " << shown;
        }
    }
}

}  // namespace
}  // namespace chipshift
