// The window in each language: every caption fits its control at the
// window's font (the layout is absolute, so a longer text would be cut
// off), the original texts without a translation and under Japanese, English
// under English, the same places in all, and Qt's own dialogs following the
// language.

#include "tests/window/WindowTestSupport.h"

#include "apps/actorforge/Program.h"
#include "apps/mapforge/Program.h"
#include "window/Captions.h"
#include "window/FormatTexts.h"
#include "window/PreviewPane.h"
#include "window/Window.h"
#include "translations/Translators.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace chipshift;
using namespace chipshift::test;

namespace {

// The width a caption takes drawn in the widget's font: its widest line,
// the access key's "&" not counted.
int textWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, text).width();
}

// The room a button's style gives its caption: inside the frame of a push
// button, right of the indicator of a radio button or check box.
int roomForCaption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button)) element = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) element = QStyle::SE_CheckBoxContents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button.style()->subElementRect(element, &option, &button).width();
}

// Every caption of the window that would be cut off, as "name: text (needs
// N, has M)". Labels that size themselves to their text (the credits, the
// status) must end before the first control right of them.
QStringList clippedCaptions(const MainWindow& window) {
    QStringList clipped;
    const auto check = [&clipped](const QWidget& widget, const QString& text, int room) {
        const int needed = textWidth(widget, text);
        if (needed > room)
            clipped << QStringLiteral("%1: \"%2\" (needs %3 pixels, has %4)")
                           .arg(widget.objectName(), text)
                           .arg(needed)
                           .arg(room);
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty()) check(*button, button->text(), roomForCaption(*button));
    const auto* btnPreview = window.findChild<QPushButton*>(QStringLiteral("btnPreview"));
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name == QStringLiteral("lblCopy") || name == QStringLiteral("lblNow")) {
            check(*label, label->text(), btnPreview->x() - label->x() - 2);
        } else if (name.startsWith(QStringLiteral("lbl_"))) {
            check(*label, label->text(), label->contentsRect().width());
        } else if (name == QStringLiteral("lblPreviewStatus") && label->isVisible()) {
            // The pane's fixed hints; a path in the line may be cut, and its
            // tooltip shows the whole of it.
            check(*label, label->text(), label->contentsRect().width());
        }
    }
    return clipped;
}

// Every place and size of the window's controls, by name.
std::map<QString, QRect> placesOf(const MainWindow& window) {
    std::map<QString, QRect> places;
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().isEmpty()) places[child->objectName()] = child->geometry();
    return places;
}

// A real program's window, made after the language was loaded, as the
// program makes it.
struct LanguageWindow {
    LanguageWindow(const std::string& language, WindowVariant variant)
        : texts(language),
          program(variant == WindowVariant::MapForge ? mapForgeProgram() : actorForgeProgram()),
          window(std::make_unique<MainWindow>(program, variant, Template("/nonexistent/moto.bmp"), dialogs)),
          ui(*window) {}
    LanguageTexts texts;
    Program program;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    Controls ui;
};

void addLanguagesAndPrograms() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<WindowVariant>("variant");
    for (const char* language : {"", "ja", "en"}) {
        const QString name = *language ? QString::fromLatin1(language) : QStringLiteral("original");
        QTest::newRow(qPrintable(name + QStringLiteral(" mapforge"))) << QString::fromLatin1(language)
                                                                      << WindowVariant::MapForge;
        QTest::newRow(qPrintable(name + QStringLiteral(" actorforge"))) << QString::fromLatin1(language)
                                                                        << WindowVariant::ActorForge;
    }
}

}  // namespace

class WindowLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const std::vector<std::string> languages = translatedLanguages();
        QCOMPARE(languages, (std::vector<std::string>{"en", "ja"}));
    }

    void everyCaptionFits_data() { addLanguagesAndPrograms(); }
    void everyCaptionFits() {
        QFETCH(QString, language);
        QFETCH(WindowVariant, variant);
        LanguageWindow w(language.toStdString(), variant);
        auto* pane = w.window->findChild<PreviewPane*>();
        QVERIFY(pane);
        const auto noneClipped = [&w](const char* state) {
            const QStringList clipped = clippedCaptions(*w.window);
            if (!clipped.isEmpty()) QFAIL(qPrintable(QString::fromLatin1(state) + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
        };
        w.window->show();
        noneClipped("file mode");
        // The preview pane with its hints, in both modes; the cancel button
        // and the folder mode's start button.
        w.ui.rbFolder->click();
        w.window->findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
        QTest::qWait(0);
        noneClipped("folder mode with the preview");
        w.ui.rbFile->click();
        QTest::qWait(0);
        noneClipped("file mode with the preview");
        w.ui.btnCancel->show();
        w.ui.btnCancel->raise();
        noneClipped("cancel shown");
    }

    void theWindowSpeaksTheLanguage_data() { addLanguagesAndPrograms(); }
    void theWindowSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(WindowVariant, variant);
        const bool english = language == QStringLiteral("en");
        LanguageWindow w(language.toStdString(), variant);
        const auto original = [](const char* text) { return QString::fromUtf8(text); };
        const auto expect = [english](const QString& shown, const QString& originalText, const char* englishText) {
            QCOMPARE(shown, english ? QString::fromUtf8(englishText) : originalText);
        };
        const bool mapforge = variant == WindowVariant::MapForge;
        expect(w.window->windowTitle(), titleOf(variant),
               mapforge ? "Chipshift Map Chips" : "Chipshift Character Chips");
        expect(w.ui.rbFile->text(), original(caption::kFileMode), "Convert one file");
        expect(w.ui.rbFolder->text(), original(caption::kFolderMode), "Convert a whole folder");
        expect(w.ui.lblLoad->text(), original(caption::kSourceFileLabel), "Source &file:");
        expect(w.ui.lblFLoad->text(), original(caption::kSourceFolderLabel), "Source &folder:");
        expect(w.ui.lblSave->text(), original(caption::kTargetFolderLabel), "&Target folder:");
        expect(w.ui.btnStart->text(), original(caption::kStart), "&Start");
        expect(w.ui.btnFolStart->text(), original(caption::kStart), "&Start");
        expect(w.ui.btnCancel->text(), original(caption::kCancel), "&Cancel");
        expect(w.ui.btnClose->text(), original(caption::kClose), "&Quit");
        expect(w.ui.lblNow->text(), original(caption::kIdle), "Ready");
        expect(w.ui.od->nameFilters().value(0), original(caption::kEveryFormatChoice) + " (*.bmp *.png *.xyz)",
               "Supported pictures (*.bmp, *.png, *.xyz) (*.bmp *.png *.xyz)");
        // The texts made from the registry of formats, listed by extension.
        const QStringList choices = w.ui.od->nameFilters();
        QCOMPARE(choices.size(), 5);
        expect(choices[1], original("Windowsﾋﾞｯﾄﾏｯﾌﾟ(*.bmp) (*.bmp)"), "Windows bitmaps (*.bmp) (*.bmp)");
        expect(choices[3], original("XYZ(*.xyz) (*.xyz)"), "XYZ pictures (*.xyz) (*.xyz)");
        expect(notAFormatReadText(QStringLiteral("町.gif")), original("bmp・png・xyzのファイルではありません: 町.gif"),
               "Not a .bmp, .png or .xyz file: 町.gif");
        expect(w.window->findChild<QPushButton*>(QStringLiteral("btnPreview"))->text(), original("プレビュー(&P)"),
               "&Preview");
        QVERIFY(w.ui.lblCopy->text().startsWith(english ? QStringLiteral("PNG writer: Chipshift ")
                                                        : QStringLiteral("PNG書出し・圧縮: Chipshift ")));

        // The runs' messages: a start with no source file.
        w.ui.btnStart->click();
        QCOMPARE(w.dialogs.messages.size(), std::size_t{1});
        expect(w.dialogs.messages[0].text, original("ﾌｧｲﾙがありません"), "File not found.");
        // The picker's refusal names every format read, but in the original.
        w.dialogs.fileAnswers.push_back(std::string("/pics/TOWN.PNG"));
        w.ui.btnLoad->click();
        QCOMPARE(w.dialogs.messages.size(), std::size_t{2});
        expect(w.dialogs.messages[1].text, original("bmpもしくはpng以外対応してません。"),
               "Only .png, .bmp and .xyz files are read (extensions are matched exactly, in lower case).");

        // The places do not depend on the language.
        LanguageWindow originalWindow("", variant);
        QVERIFY(placesOf(*w.window) == placesOf(*originalWindow.window));
    }

    void theApplicationIsNamedAfterTheProgram_data() { addLanguagesAndPrograms(); }
    void theApplicationIsNamedAfterTheProgram() {
        QFETCH(QString, language);
        QFETCH(WindowVariant, variant);
        LanguageWindow w(language.toStdString(), variant);
        prepareApplication(w.program);
        QCOMPARE(QCoreApplication::applicationName(), QString::fromStdString(w.program.name));
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromStdString(w.program.name));
        QCOMPARE(QGuiApplication::applicationDisplayName(), w.window->windowTitle());
    }

    // Qt's own texts (the standard buttons, the file dialog) follow the
    // language where the Qt installation has its translation.
    void qtsOwnTextsFollow() {
        const auto cancelText = [] {
            QDialogButtonBox box(QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text();
        };
        const QString original = cancelText();
        QCOMPARE(original, QStringLiteral("Cancel"));
        {
            const LanguageTexts english("en");
            QCOMPARE(cancelText(), original);
        }
        const LanguageTexts japanese("ja");
        if (!japanese.qtTextsLoaded()) QSKIP("Qt's Japanese translation is not installed (qt6-translations-l10n)");
        QVERIFY2(cancelText() != original && cancelText().contains(QStringLiteral("キャンセル")),
                 qPrintable(cancelText()));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:") == QStringLiteral("Look in:"), false);
    }
};

QTEST_MAIN(WindowLanguagesTest)
#include "window_languages_test.moc"
