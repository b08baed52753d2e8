// The window as it opens: controls, places, captions, states, tab order,
// size rules, font, colour and credits of both programs.

#include "tests/window/WindowTestSupport.h"

#include "window/Captions.h"
#include "window/WindowLook.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <png.h>
#include <zlib.h>

using namespace chipshift;
using namespace chipshift::test;

namespace {

// One expected control: its object name, the object name of its parent widget, and its geometry in
// the parent's coordinates, which must equal QWidget::geometry() exactly.
struct Place {
    const char* name;
    const char* parent;
    QRect geometry;
};

// Every control's parent and place, the same in both programs.
const Place kPlaces[] = {
    {"rbFile", "frmMain", {16, 8, 153, 17}},
    {"gbFile", "frmMain", {8, 8, 617, 73}},
    {"txtLoad", "gbFile", {120, 24, 465, 20}},
    {"btnLoad", "gbFile", {589, 24, 20, 20}},
    {"txtSave", "gbFile", {120, 48, 465, 20}},
    {"btnSave", "gbFile", {589, 48, 20, 20}},
    {"rbFolder", "frmMain", {16, 88, 169, 17}},
    {"gbFolder", "frmMain", {8, 88, 617, 73}},
    {"txtFLoad", "gbFolder", {120, 24, 465, 20}},
    {"btnFLoad", "gbFolder", {592, 24, 20, 20}},
    {"txtFSave", "gbFolder", {120, 48, 465, 20}},
    {"btnFSave", "gbFolder", {592, 48, 20, 20}},
    {"btnStart", "frmMain", {464, 168, 81, 41}},
    {"btnFolStart", "frmMain", {464, 168, 81, 41}},
    {"btnCancel", "frmMain", {464, 168, 81, 41}},
    {"btnClose", "frmMain", {552, 168, 75, 41}},
    // The edits' labels: 3 pixels left of the edit, centred on it.
    {"lbl_txtLoad", "gbFile", {12, 28, 105, 12}},
    {"lbl_txtSave", "gbFile", {9, 52, 108, 12}},
    {"lbl_txtFLoad", "gbFolder", {10, 28, 107, 12}},
    {"lbl_txtFSave", "gbFolder", {9, 52, 108, 12}},
};

// Walks the focus chain once round, from btnStart back to btnStart, keeping only the names in
// among. The result is their tab order read from the start button. Unlisted controls, such as
// labels or group boxes, are skipped and cannot affect the comparison. The walk ends only when
// nextInFocusChain() comes back to btnStart.
QStringList focusChain(const Controls& ui, const QStringList& among) {
    QStringList chain;
    QWidget* start = ui.btnStart;
    QWidget* current = start;
    do {
        if (among.contains(current->objectName())) chain << current->objectName();
        current = current->nextInFocusChain();
    } while (current != start);
    return chain;
}

}  // namespace

// Each slot builds a fresh WindowFixture. Slots with a _data twin run once per row, and
// addBothPrograms() fills the variant column with MapForge and ActorForge.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initialStateAndPlaces_data() { addBothPrograms(); }
    void initialStateAndPlaces() {
        QFETCH(WindowVariant, variant);
        WindowFixture f(variant);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        // Shown first because isVisible() is false for every child of a hidden window, and the
        // start and cancel button checks below rely on it.
        w.show();

        QCOMPARE(w.windowTitle(), titleOf(variant));
        QCOMPARE(w.size(), QSize(632, 215));
        // A control missing by name fails with that name. The parent is matched by object name, so
        // the label rows also check that each label sits inside its group box. For example,
        // lbl_txtLoad spans x 12 to 116 and y 28 to 39. That leaves a 3-pixel gap before the edit
        // at 120, and its centre at 34 equals the edit's 24 + 20 / 2.
        for (const Place& p : kPlaces) {
            auto* control = w.findChild<QWidget*>(QString::fromLatin1(p.name));
            QVERIFY2(control, p.name);
            QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(p.parent));
            QCOMPARE(control->geometry(), p.geometry);
        }
                // Only the credit and status labels have fixed positions; their sizes follow their
                // text, and lookAndCredits bounds them.
                QCOMPARE(ui.lblCopy->pos(), QPoint(8, 168));
        QCOMPARE(ui.lblNow->pos(), QPoint(8, 200));

        // File mode, empty fields, the idle caption in black.
        QVERIFY(ui.rbFile->isChecked());
        QVERIFY(!ui.rbFolder->isChecked());
        // File mode is in force, so the file group's edits and browse buttons are enabled and the
        // folder group's are not.
        for (QWidget* c : {(QWidget*)ui.txtLoad, (QWidget*)ui.txtSave, (QWidget*)ui.btnLoad, (QWidget*)ui.btnSave})
            QVERIFY(c->isEnabled());
        for (QWidget* c : {(QWidget*)ui.txtFLoad, (QWidget*)ui.txtFSave, (QWidget*)ui.btnFLoad, (QWidget*)ui.btnFSave})
            QVERIFY(!c->isEnabled());
        for (QLineEdit* e : {ui.txtLoad, ui.txtSave, ui.txtFLoad, ui.txtFSave}) QVERIFY(e->text().isEmpty());
        QVERIFY(ui.btnStart->isVisible());
        QVERIFY(!ui.btnFolStart->isVisible());
        QVERIFY(!ui.btnCancel->isVisible());
        // caption::kIdle is held as UTF-8 bytes, hence fromUtf8 for the comparison.
        QCOMPARE(ui.lblNow->text(), QString::fromUtf8(caption::kIdle));
        QCOMPARE(ui.lblNow->palette().color(QPalette::WindowText), QColor(0, 0, 0));

        // Captions with their access keys.
        QCOMPARE(ui.rbFile->text(), QStringLiteral("一つのファイルを処理する"));
        QCOMPARE(ui.rbFolder->text(), QStringLiteral("フォルダー内一括処理をする"));
        QCOMPARE(ui.btnStart->text(), QStringLiteral("変換開始(&S)"));
        QCOMPARE(ui.btnFolStart->text(), QStringLiteral("変換開始(&S)"));
        QCOMPARE(ui.btnCancel->text(), QStringLiteral("中止(&C)"));
        QCOMPARE(ui.btnClose->text(), QStringLiteral("終了(&Q)"));
        QCOMPARE(ui.lblLoad->text(), QStringLiteral("変換元のファイル(&L):"));
        QCOMPARE(ui.lblSave->text(), QStringLiteral("保存先のフォルダ(&S):"));
        QCOMPARE(ui.lblFLoad->text(), QStringLiteral("変換元のフォルダ(&L):"));
        QCOMPARE(ui.lblFSave->text(), QStringLiteral("保存先のフォルダ(&S):"));
        // Each label's buddy is the edit its access key focuses; accessKeysFocusTheirEdits presses
        // one of them.
        QCOMPARE(ui.lblLoad->buddy(), ui.txtLoad);
        QCOMPARE(ui.lblSave->buddy(), ui.txtSave);
        QCOMPARE(ui.lblFLoad->buddy(), ui.txtFLoad);
        QCOMPARE(ui.lblFSave->buddy(), ui.txtFSave);
        for (QPushButton* b : {ui.btnLoad, ui.btnSave, ui.btnFLoad, ui.btnFSave})
            QCOMPARE(b->text(), QStringLiteral("..."));
        // The group boxes carry no title, because the radio buttons lying on their top edges act
        // as their headings.
        QVERIFY(ui.gbFile->title().isEmpty());
        QVERIFY(ui.gbFolder->title().isEmpty());
    }

    void stackingOrder_data() { addBothPrograms(); }
    void stackingOrder() {
        QFETCH(WindowVariant, variant);
        WindowFixture f(variant);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        // QObject::children() lists siblings in creation order, with raised ones moved last, and a
        // later sibling is painted over an earlier one. The three buttons sharing one place are
        // ordered this way, so btnCancel would cover the other two.
        const QObjectList& z = w.children();  // bottom to top
        QVERIFY(z.indexOf(ui.btnStart) < z.indexOf(ui.btnFolStart));
        QVERIFY(z.indexOf(ui.btnFolStart) < z.indexOf(ui.btnCancel));
        // The headings lie on the group boxes' top edges, above them.
        QVERIFY(z.indexOf(ui.rbFile) > z.indexOf(ui.gbFile));
        QVERIFY(z.indexOf(ui.rbFolder) > z.indexOf(ui.gbFolder));
        QCOMPARE(ui.rbFile->y(), ui.gbFile->y());
        QCOMPARE(ui.rbFolder->y(), ui.gbFolder->y());
        // Both radio buttons share a parent, so choosing one clears the other.
        ui.rbFolder->click();
        QVERIFY(!ui.rbFile->isChecked());
    }

    void tabOrder_data() {
        QTest::addColumn<WindowVariant>("variant");
        QTest::addColumn<QStringList>("order");
        // The group controls come in the same order in both programs. Only the place of the two
        // radio buttons differs: in MapForge they follow btnClose, in ActorForge they follow the
        // folder group's controls.
        const QStringList groups{"txtSave", "btnSave", "btnLoad", "txtLoad",
                                 "txtFSave", "txtFLoad", "btnFLoad", "btnFSave"};
        QTest::newRow("mapforge") << WindowVariant::MapForge
                                  << (QStringList{"btnStart", "btnClose", "rbFile", "rbFolder"} + groups +
                                      QStringList{"btnFolStart", "btnCancel"});
        QTest::newRow("actorforge") << WindowVariant::ActorForge
                                    << (QStringList{"btnStart", "btnClose"} + groups +
                                        QStringList{"rbFile", "rbFolder", "btnFolStart", "btnCancel"});
    }
    void tabOrder() {
        QFETCH(WindowVariant, variant);
        QFETCH(QStringList, order);
        WindowFixture f(variant);
        // Comparing with order itself checks two things: every listed control is in the chain, and
        // they come in exactly this order from btnStart.
        QCOMPARE(focusChain(f.ui, order), order);
    }

    void sizeRules() {
        WindowFixture map(WindowVariant::MapForge);
        // Equal minimum and maximum sizes fix MapForge's window at 632 by 215. Without the
        // maximise hint, its title bar offers only minimise.
        QCOMPARE(map.window->minimumSize(), QSize(632, 215));
        QCOMPARE(map.window->maximumSize(), QSize(632, 215));
        const Qt::WindowFlags mapFlags = map.window->windowFlags();
        QVERIFY(mapFlags & Qt::WindowMinimizeButtonHint);
        QVERIFY(mapFlags & Qt::WindowSystemMenuHint);
        QVERIFY(!(mapFlags & Qt::WindowMaximizeButtonHint));

        WindowFixture actor(WindowVariant::ActorForge);
        MainWindow& w = *actor.window;
        const Controls& ui = actor.ui;
        // ActorForge may be resized and maximised. The window grows to 900 by 500 while the
        // controls keep their absolute geometry, so no layout moves them.
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        w.show();
        w.resize(900, 500);
        QCOMPARE(w.size(), QSize(900, 500));
        // The controls stay where they are.
        QCOMPARE(ui.gbFile->geometry(), QRect(8, 8, 617, 73));
        QCOMPARE(ui.btnClose->geometry(), QRect(552, 168, 75, 41));
        QCOMPARE(ui.txtFSave->geometry(), QRect(120, 48, 465, 20));
    }

    void lookAndCredits() {
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        // pixelSize() returns 12 only when the font was set in pixels; a font set in points would
        // give -1.
        QCOMPARE(w.font().pixelSize(), 12);
        QCOMPARE(w.font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
        // The Window role equals the Button role, so the window background matches the buttons'
        // face colour.
        QCOMPARE(w.palette().color(QPalette::Window), w.palette().color(QPalette::Button));
        // Both pictures of the icon, decoded whole.
        QCOMPARE(w.windowIcon().availableSizes(), (QList<QSize>{QSize(48, 48), QSize(256, 256)}));
        QVERIFY(!w.windowIcon().pixmap(QSize(256, 256)).toImage().allGray());

        // Two lines naming what does each part of the work, with the
        // versions this build runs with: outputs are written and compressed
        // by the project's own code, libpng only reads.
        const QString credits = ui.lblCopy->text();
        // One newline means exactly two lines. The parts may fall in either line and in any order.
        // CHIPSHIFT_EXPECTED_VERSION is a string literal joined to its neighbours at compile time.
        QCOMPARE(credits.count(QLatin1Char('\n')), 1);
        for (const QString& part :
             {QStringLiteral("PNG書出し・圧縮: Chipshift " CHIPSHIFT_EXPECTED_VERSION " (自作)"),
              QStringLiteral("PNG読込み: libpng ") + QString::fromLatin1(png_get_libpng_ver(nullptr)),
              QStringLiteral("展開・チェックサム: zlib ") + QString::fromLatin1(zlibVersion()),
              QStringLiteral("画面: Qt ") + QString::fromLatin1(qVersion())})
            QVERIFY2(credits.contains(part), qPrintable(credits));
        // Sized to its text, clear of the start button and of the status below.
        QVERIFY(ui.lblCopy->width() > 0);
        // geometry().right() is x + width - 1, so the strict comparison leaves at least one pixel
        // between the credits and the start button. The same holds between their bottom edge and
        // lblNow at y 200. The failure message prints the width or height that overran.
        QVERIFY2(ui.lblCopy->geometry().right() < ui.btnStart->x(), qPrintable(QString::number(ui.lblCopy->width())));
        QVERIFY2(ui.lblCopy->geometry().bottom() < ui.lblNow->y(), qPrintable(QString::number(ui.lblCopy->height())));
    }

    void fileDialogChoices() {
        WindowFixture f(WindowVariant::ActorForge);
        QFileDialog& od = *f.ui.od;
        // ExistingFile allows only a single file that already exists to be chosen.
        QCOMPARE(od.fileMode(), QFileDialog::ExistingFile);
        QVERIFY(od.testOption(QFileDialog::HideNameFilterDetails));
        // Qt shows each choice by the text before its pattern list.
        const QStringList shown{"対応しているﾌｧｲﾙ(*.bmp:*.png)", "Windowsﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)",
                                "PortableNetworkGraphic(*.png)", "XYZ(*.xyz)", "すべてのﾌｧｲﾙ(*.*)"};
        const QStringList patterns{"(*.bmp *.png *.xyz)", "(*.bmp)", "(*.png)", "(*.xyz)", "(*)"};
        // Each filter string is the shown text, one space, then the patterns Qt matches. The first
        // shows bmp and png, while its patterns also accept xyz; the last matches every name with
        // (*).
        QCOMPARE(od.nameFilters().size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(od.nameFilters()[i], shown[i] + QLatin1Char(' ') + patterns[i]);
    }

    void modeSwitchKeepsTexts() {
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        ui.txtLoad->setText(QStringLiteral("/typed/a.png"));
        ui.txtSave->setText(QStringLiteral("/typed/out"));

        ui.rbFolder->click();
        // Switching to folder mode swaps which group is enabled and which start button is visible;
        // btnCancel stays hidden because nothing is running.
        QVERIFY(!ui.txtLoad->isEnabled() && !ui.btnLoad->isEnabled() && !ui.txtSave->isEnabled() && !ui.btnSave->isEnabled());
        QVERIFY(ui.txtFLoad->isEnabled() && ui.btnFLoad->isEnabled() && ui.txtFSave->isEnabled() && ui.btnFSave->isEnabled());
        QVERIFY(!ui.btnStart->isVisible());
        QVERIFY(ui.btnFolStart->isVisible());
        QVERIFY(!ui.btnCancel->isVisible());
        ui.txtFLoad->setText(QStringLiteral("/typed/in"));
        // Clicking the radio button that is already checked leaves it checked, so no mode change
        // happens and the folder start button stays visible.
        ui.rbFolder->click();  // the mode already in force: nothing changes
        QVERIFY(ui.btnFolStart->isVisible());

        ui.rbFile->click();
        // Texts typed in either group survive both switches, because the switch only enables,
        // disables and shows controls. The status caption returns to idle.
        QCOMPARE(ui.txtLoad->text(), QStringLiteral("/typed/a.png"));
        QCOMPARE(ui.txtSave->text(), QStringLiteral("/typed/out"));
        QCOMPARE(ui.txtFLoad->text(), QStringLiteral("/typed/in"));
        QVERIFY(ui.txtLoad->isEnabled() && ui.btnSave->isEnabled());
        QVERIFY(!ui.txtFLoad->isEnabled());
        QVERIFY(ui.btnStart->isVisible());
        QVERIFY(!ui.btnFolStart->isVisible());
        QCOMPARE(ui.lblNow->text(), QString::fromUtf8(caption::kIdle));
    }

    void accessKeysFocusTheirEdits() {
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        // showActive() must succeed so the window holds keyboard focus; otherwise the Alt key
        // clicks would reach no widget.
        QVERIFY(showActive(w));
        // Alt+L is the access key of both source labels. In file mode it must land on txtLoad;
        // after the switch it must reach txtFLoad, the edit enabled in that mode. QTRY_COMPARE
        // waits while the focus change is processed.
        QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), ui.txtLoad);
        ui.rbFolder->click();
        QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), ui.txtFLoad);
    }
};

// QTEST_MAIN supplies main() with the QApplication that widget tests need. The .moc include builds
// the meta-object for this Q_OBJECT class, which is defined in the .cpp file.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
