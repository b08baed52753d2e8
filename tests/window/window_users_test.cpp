// The window for every user: a name for every control a screen reader
// reaches, in each language; the status line readable on a dark theme; the
// results folder opened as an absolute local path.

#include "tests/window/WindowTestSupport.h"
#include "tests/support/TestSupport.h"

#include "apps/actorforge/Program.h"
#include "apps/mapforge/Program.h"
#include "codec/Template.h"
#include "translations/Translators.h"
#include "window/Dialogs.h"
#include "window/PreviewPane.h"
#include "window/WindowLook.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <memory>

using namespace chipshift;
using namespace chipshift::test;

namespace {

// The controls a screen reader can reach that have no name, as
// "object name (role)"; static texts with nothing in them are skipped, as
// screen readers skip them.
QStringList unnamed(QAccessibleInterface* node) {
    QStringList found;
    // A null interface or an invisible node ends the walk there, children included, so controls
    // inside a hidden panel are never reported.
    if (!node || node->state().invisible) return found;
    const QAccessible::Role role = node->role();
    // Only a static text whose name is truly empty is skipped; one whose name is only spaces
    // passes this test, fails the trimmed check below and is reported.
    const bool silentText = role == QAccessible::StaticText && node->text(QAccessible::Name).isEmpty();
    // Layout roles need no name, but Grouping is let back in by the condition below, so every
    // group box must carry a name.
    const bool layoutOnly = role == QAccessible::Client || role == QAccessible::Pane || role == QAccessible::Grouping ||
                            role == QAccessible::ScrollBar || role == QAccessible::Separator ||
                            role == QAccessible::Border;  // the pane's rule
    if (!silentText && (!layoutOnly || role == QAccessible::Grouping) &&
        node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
        // Each entry gives the object name, class name and parent's object name (or "?" when the
        // interface has no QObject), then the role as its enum number.
        found << QStringLiteral("%1 (role %2)")
                     .arg(object ? object->objectName() + QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') + (object->parent() ? object->parent()->objectName() : QString()) : QStringLiteral("?"))
                     .arg(int(role));
    }
    // Children are walked whether or not this node was reported, so the list comes out in
    // depth-first order over the whole tree.
    for (int i = 0; i < node->childCount(); ++i) found << unnamed(node->child(i));
    return found;
}

double luminance(const QColor& c) {
    // The sRGB-to-linear step of relative luminance: white gives 1.0, black 0.0, and a channel of
    // 53/255 gives about 0.036.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The order of the arguments does not matter; the ratio runs from 1 (same colour) to 21 (black
    // on white).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette() {
    // Only six roles are set; every other role keeps the default-constructed palette's colour.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

}  // namespace

class WindowUsersTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<WindowVariant>("variant");
        // Three languages times two variants make six rows; the empty language, shown as
        // "original", installs no translation.
        for (const char* language : {"", "ja", "en"})
            for (WindowVariant variant : {WindowVariant::MapForge, WindowVariant::ActorForge})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2")
                                             .arg(*language ? language : "original")
                                             .arg(variant == WindowVariant::MapForge ? "mapforge" : "actorforge")))
                    << QString::fromLatin1(language) << variant;
    }
    void everyControlHasAName() {
        QFETCH(QString, language);
        QFETCH(WindowVariant, variant);
        TempDir dir;
        writeSheet(dir / "town.bmp", variant == WindowVariant::MapForge ? 480 : 288, 256);
        writeSheet(dir / "moto.bmp", 256, 256);
        // The translators stay installed for this row only: the destructor removes them when the
        // test returns.
        LanguageTexts texts(language.toStdString());
        const Program program = variant == WindowVariant::MapForge ? mapForgeProgram() : actorForgeProgram();
        FakeDialogs dialogs;
        MainWindow window(program, variant, Template(dir / "moto.bmp"), dialogs);
        Controls ui(window);
        window.show();
        // Each check walks the accessible tree from the window itself and fails the row naming the
        // state and every unnamed control found.
        const auto check = [&window](const char* state) {
            const QStringList missing = unnamed(QAccessible::queryAccessibleInterface(&window));
            if (!missing.isEmpty())
                QFAIL(qPrintable(QString::fromLatin1(state) + QStringLiteral(": no name: ") +
                                 missing.join(QStringLiteral(", "))));
        };
        check("file mode");
        QCOMPARE(QAccessible::queryAccessibleInterface(ui.btnLoad)->text(QAccessible::Name),
                 language == QStringLiteral("en") ? QStringLiteral("Choose the source file")
                                                  : QStringLiteral("変換元のファイルを選ぶ"));
        // The preview of a sheet: every picture named by its file and size.
        window.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
        typePath(ui.txtLoad, dir / "town.bmp");
        // Waits, serving events, until at least one picture exists, since the preview is filled
        // only after the path is typed.
        QTRY_VERIFY(!window.findChildren<PreviewPicture*>().isEmpty());
        check("file mode with the preview");
        const PreviewPicture* first = window.findChildren<PreviewPicture*>().first();
        QVERIFY(first->accessibleName().startsWith(first->fileName()));
        QVERIFY(first->accessibleName().contains(QStringLiteral("%1 x %2").arg(first->image().width()).arg(first->image().height())));
        // Folder mode is checked with the preview still open, so both panels' controls are walked.
        ui.rbFolder->click();
        check("folder mode with the preview");
        // The status line's name says what it is and what it shows.
        QVERIFY(QAccessible::queryAccessibleInterface(ui.lblNow)->text(QAccessible::Name).contains(ui.lblNow->text()));
    }

    void theStatusLineReadsOnADarkTheme() {
        // The palette is global to the application, so it is saved here and put back before later
        // tests run.
        const QPalette original = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            WindowFixture f(WindowVariant::MapForge);
            const QColor background = f.window->palette().color(QPalette::Window);
            QCOMPARE(f.ui.lblNow->palette().color(QPalette::WindowText), QColor(230, 230, 230));
            f.window->setStatusColour(StatusColour::Red);
            const QColor red = f.ui.lblNow->palette().color(QPalette::WindowText);
            QVERIFY(red.red() == 255 && red.green() == red.blue());  // still a red
            // Pure red fails here: its luminance is 0.2126 against about 0.036 for the 53,53,53
            // background, a ratio of about 3.1, so the dark theme needs a lighter red.
            QVERIFY2(contrast(red, background) >= 4.5, qPrintable(red.name()));
            // A theme changed while the window is open is followed.
            f.window->setStatusColour(StatusColour::Black);
            // Restoring the light palette with the window still open; the polling compare waits
            // for the window to pick up the change.
            QApplication::setPalette(original);
            QTRY_COMPARE(f.ui.lblNow->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        }
        // The light-theme checks below read QApplication::palette(), so it must be the saved
        // palette again at this point.
        QApplication::setPalette(original);
        // On the light theme the colours are exactly the original ones.
        QCOMPARE(statusTextColour(StatusColour::Red, QApplication::palette()), QColor(255, 0, 0));
        QCOMPARE(statusTextColour(StatusColour::Black, QApplication::palette()), QColor(0, 0, 0));
    }

    void theResultsFolderIsAnAbsoluteLocalPath() {
        const QString here = QDir::currentPath();
        // A relative path is resolved against the current directory and ".." is collapsed, so
        // "out/../sheets" becomes the current directory plus "/sheets".
        QCOMPARE(folderUrl("out"), QUrl::fromLocalFile(here + QStringLiteral("/out")));
        QCOMPARE(folderUrl("out/../sheets"), QUrl::fromLocalFile(here + QStringLiteral("/sheets")));
        QCOMPARE(folderUrl("/tmp/out"), QUrl::fromLocalFile(QStringLiteral("/tmp/out")));
        // Spaces and non-ASCII characters stay in the local path; encoding them is left to QUrl.
        QCOMPARE(folderUrl("/tmp/マップ 1"), QUrl::fromLocalFile(QStringLiteral("/tmp/マップ 1")));
        // An empty host confirms a plain local file URL rather than one naming a machine.
        QVERIFY(folderUrl("out").host().isEmpty());
        // Bytes that are not UTF-8 (an old Shift JIS name) go into the URL as
        // they are.
        QCOMPARE(folderUrl("/tmp/\x83\x7d").toEncoded(), QByteArray("file:///tmp/%83%7D"));
    }
};

// Creates the application and runs every private slot in turn, each data function feeding the test
// of the same name.
QTEST_MAIN(WindowUsersTest)
#include "window_users_test.moc"
