// The start buttons and the runs behind them: messages, the running state of
// a batch, its cancel button served between files, closing during a batch,
// errors that end a run, and the template the runs use.

#include "tests/window/WindowTestSupport.h"

#include "codec/PngWriter.h"
#include "window/Window.h"
#include "tests/support/TestSupport.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace chipshift;
using namespace chipshift::test;

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// What the window showed while the converter was working on an entry.
struct Seen {
    QString status;
    QColor colour;
    bool folStartEnabled = true;
    bool cancelVisible = false;
};

Seen look(const Controls& ui) {
    return {ui.lblNow->text(), ui.lblNow->palette().color(QPalette::WindowText),
            ui.btnFolStart->isEnabled(), ui.btnCancel->isVisible()};
}

// Folder mode, with the batch's source and target folders typed in.
void prepareBatch(const Controls& ui, const std::string& source, const std::string& target) {
    ui.rbFolder->click();
    typePath(ui.txtFLoad, source);
    typePath(ui.txtFSave, target);
}

void expectIdle(const Controls& ui) {
    QVERIFY(ui.btnFolStart->isEnabled());
    QVERIFY(!ui.btnCancel->isVisible());
    QCOMPARE(ui.lblNow->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

}  // namespace

class WindowRunsTest : public QObject {
    Q_OBJECT

private slots:
    void startWithEmptyFields_data() { addBothPrograms(); }
    void startWithEmptyFields() {
        QFETCH(WindowVariant, variant);
        WindowFixture f(variant);
        f.window->show();
        QTest::mouseClick(f.ui.btnStart, Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, originalWords({Phrase::NoFile}));
        QCOMPARE(f.dialogs.messages[0].title, titleOf(variant));
        QVERIFY(f.dialogs.errors.empty());
    }

    void singleFileRunCompletes() {
        TempDir in, out;
        writeSheet(in / "a.bmp", 8, 256);
        WindowFixture f(WindowVariant::MapForge);
        std::vector<std::string> converted;
        convertHook = [&](const std::string& source) { converted.push_back(source); };
        typePath(f.ui.txtLoad, in / "a.bmp");
        typePath(f.ui.txtSave, out.path());
        f.ui.btnStart->click();
        QCOMPARE(converted, std::vector<std::string>{in / "a.bmp"});
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, originalWords({Phrase::Done}));
    }

    void batchCancelledWhileServingEvents() {
        TempDir in, out;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) writeSheet(in / name, 8, 256);
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        prepareBatch(ui, in.path(), out.path());
        ui.btnCancel->click();  // before the run: asks nothing of it

        std::vector<Seen> seen;
        convertHook = [&](const std::string&) {
            seen.push_back(look(ui));
            // A click on the cancel button, served at the run's next pump.
            if (seen.size() == 1) QTimer::singleShot(0, ui.btnCancel, &QPushButton::click);
        };
        ui.btnFolStart->click();

        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].status, originalWords({Phrase::BatchRunning, {"0", "3"}}));
        QCOMPARE(seen[0].colour, QColor(255, 0, 0));
        QVERIFY(!seen[0].folStartEnabled);
        QVERIFY(seen[0].cancelVisible);

        expectIdle(ui);
        QCOMPARE(ui.lblNow->text(), originalWords({Phrase::BatchDone}));
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.dialogs.errors.empty());
    }

    // A folder of sheets of the wrong size: the window serves its events
    // after every entry, not only after converted ones, so it never stops
    // answering; the cancel button is still acted on only after a sheet.
    void eventsAreServedAfterEveryEntryPassedOver() {
        TempDir in, out;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"}) writeSheet(in / name, 7, 256);
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        prepareBatch(ui, in.path(), out.path());
        int pumps = 0;
        QStringList servedDuring;  // the caption each posted event was served under
        w.onPump = [&] {
            ++pumps;
            QTimer::singleShot(0, &w, [&] { servedDuring << ui.lblNow->text(); });
        };
        ui.btnFolStart->click();
        QCOMPARE(pumps, 5);  // once before the first entry, then after each
        QCOMPARE(servedDuring.mid(0, 4), (QStringList{originalWords({Phrase::BatchRunning, {"0", "4"}}),
                                                      originalWords({Phrase::BatchRunning, {"1", "4"}}),
                                                      originalWords({Phrase::BatchRunning, {"2", "4"}}),
                                                      originalWords({Phrase::BatchRunning, {"3", "4"}})}));
        QCOMPARE(ui.lblNow->text(), originalWords({Phrase::BatchDone}));
        QVERIFY(f.dialogs.messages.empty());
    }

    // town.png and town.bmp convert to the same names: the second is passed
    // over with a message naming the first, whose outputs stay.
    void twoSourcesOfOneNameConvertOnce() {
        TempDir in, out;
        writeSheet(in / "town.bmp", 8, 256);
        writePng(makeImage(8, 256, PixelFormat::Rgb24, {}, [](int x, int y) { return distinctRgb(x, y, 1); }),
                 in / "town.png");
        WindowFixture f(WindowVariant::MapForge);
        f.program.outputSuffixes = {".png", "_Auto00.png"};
        std::vector<std::string> converted;
        convertHook = [&](const std::string& source) { converted.push_back(source); };
        prepareBatch(f.ui, in.path(), out.path());
        f.ui.btnFolStart->click();
        QCOMPARE(converted, std::vector<std::string>{in / "town.png"});
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text,
                 originalWords({Phrase::WouldReplaceEarlierOutputs, {in / "town.bmp", in / "town.png"}}));
        QVERIFY(f.dialogs.errors.empty());
        QCOMPARE(f.ui.lblNow->text(), originalWords({Phrase::BatchDone}));
    }

    void noRunStartsInsideABatch() {
        TempDir in, out, single;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) writeSheet(in / name, 8, 256);
        writeSheet(single / "s.bmp", 8, 256);
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        QVERIFY(showActive(w));
        typePath(ui.txtLoad, single / "s.bmp");
        typePath(ui.txtSave, out.path());
        prepareBatch(ui, in.path(), out.path());

        std::vector<std::string> converted;
        // Which of rbFile, rbFolder, btnStart and btnFolStart are enabled.
        const auto enabled = [&] {
            return std::vector<bool>{ui.rbFile->isEnabled(), ui.rbFolder->isEnabled(),
                                     ui.btnStart->isEnabled(), ui.btnFolStart->isEnabled()};
        };
        std::vector<bool> afterCancel, inFileMode;
        bool startShownInFileMode = false;
        convertHook = [&](const std::string& source) {
            converted.push_back(source);
            if (converted.size() != 1) return;
            // Served at the run's next pump: Cancel, a switch to file mode,
            // then every way there is to start another run.
            QTimer::singleShot(0, &w, [&] {
                QTest::mouseClick(ui.btnCancel, Qt::LeftButton);
                afterCancel = enabled();
                // The mode switches work; file mode shows btnStart, disabled.
                QTest::mouseClick(ui.rbFile, Qt::LeftButton);
                inFileMode = enabled();
                startShownInFileMode = ui.rbFile->isChecked() && ui.btnStart->isVisible();
                QTest::mouseClick(ui.btnStart, Qt::LeftButton);
                QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);  // the start buttons' access key
                QTest::keyClick(&w, Qt::Key_Space);
                QTest::mouseClick(ui.btnFolStart, Qt::LeftButton);
                drop(pathText(single / "s.bmp"), ui.btnClose);
                // The handlers themselves, however they are reached.
                for (const char* handler : {"startSingleFile", "startBatch"})
                    QVERIFY(QMetaObject::invokeMethod(&w, handler, Qt::DirectConnection));
            });
        };
        ui.btnFolStart->click();

        QCOMPARE(converted, std::vector<std::string>{in / "a.bmp"});
        const std::vector<bool> switchesOnly{true, true, false, false};
        QCOMPARE(afterCancel, switchesOnly);
        QCOMPARE(inFileMode, switchesOnly);
        QVERIFY(startShownInFileMode);
        QCOMPARE(ui.lblNow->text(), originalWords({Phrase::BatchDone}));
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.dialogs.errors.empty());
        // Idle again: in the mode chosen during the run, every starter enabled.
        expectIdle(ui);
        QVERIFY(ui.rbFile->isChecked());
        QCOMPARE(enabled(), std::vector<bool>(4, true));
        QVERIFY(ui.btnStart->isVisible());
    }

    void errorOfAnyTypeIsShownNotThrown() {
        TempDir in, out;
        writeSheet(in / "a.bmp", 8, 256);
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        convertHook = [](const std::string&) { throw 42; };  // not even a std::exception
        typePath(ui.txtLoad, in / "a.bmp");
        typePath(ui.txtSave, out.path());
        ui.btnStart->click();
        prepareBatch(ui, in.path(), out.path());
        ui.btnFolStart->click();
        QCOMPARE(f.dialogs.errors.size(), std::size_t(2));
        QVERIFY(w.isVisible());
        expectIdle(ui);
        QVERIFY(ui.rbFile->isEnabled());
    }

    void closeDuringBatchWaitsForTheRun() {
        TempDir in, out;
        for (const char* name : {"a.bmp", "b.bmp"}) writeSheet(in / name, 8, 256);
        WindowFixture f(WindowVariant::ActorForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        prepareBatch(ui, in.path(), out.path());
        int converted = 0;
        bool visibleDuringRun = true;
        convertHook = [&](const std::string&) {
            ++converted;
            visibleDuringRun = visibleDuringRun && w.isVisible();
            if (converted == 1) QTimer::singleShot(0, ui.btnClose, &QPushButton::click);
        };
        ui.btnFolStart->click();
        QCOMPARE(converted, 2);
        QVERIFY(visibleDuringRun);
        QVERIFY(!w.isVisible());
        QCOMPARE(ui.lblNow->text(), originalWords({Phrase::BatchDone}));
    }

    void errorEndsTheRunAndTheWindowStays() {
        TempDir in, out;
        writeSheet(in / "a.bmp", 8, 256);
        writeFile(in / "b.bmp", {'B', 'M', 0, 1, 2});  // not a bitmap
        WindowFixture f(WindowVariant::ActorForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        int converted = 0;
        convertHook = [&](const std::string&) { ++converted; };

        // The batch: the error box names the entry; the controls are idle
        // again and the caption keeps the count of the entry at fault.
        prepareBatch(ui, in.path(), out.path());
        ui.btnFolStart->click();
        QCOMPARE(converted, 1);
        QCOMPARE(f.dialogs.errors.size(), std::size_t(1));
        QVERIFY(f.dialogs.errors[0].text.contains(pathText(in / "b.bmp")));
        QCOMPARE(f.dialogs.errors[0].title, titleOf(WindowVariant::ActorForge));
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(w.isVisible());
        expectIdle(ui);
        QCOMPARE(ui.lblNow->text(), originalWords({Phrase::BatchRunning, {"1", "2"}}));

        // The single-file run: the same box, no completion message.
        ui.rbFile->click();
        typePath(ui.txtLoad, in / "b.bmp");
        typePath(ui.txtSave, out.path());
        ui.btnStart->click();
        QCOMPARE(f.dialogs.errors.size(), std::size_t(2));
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(w.isVisible());
        QCOMPARE(converted, 1);
    }

    // mapforge --template my.bmp town.png: the window opens on the sheet, and
    // its runs (single and batch) use the given template, which it names.
    void templateOfTheCommandLineReachesTheRuns() {
        TempDir in, out;
        writeSheet(in / "a.bmp", 8, 256);
        writeSheet(in / "my.bmp", 4, 4);
        const Program program = fakeProgram(WindowVariant::MapForge);
        FakeDialogs dialogs;
        const std::unique_ptr<MainWindow> window =
            openWindow(program, WindowStart{in / "a.bmp", in / "my.bmp", {}}, dialogs, nullptr);
        const Controls ui(*window);
        QCOMPARE(ui.txtLoad->text(), pathText(in / "a.bmp"));
        const QString named = text("テンプレート: ") + pathText(in / "my.bmp");
        QCOMPARE(ui.lblCopy->toolTip(), named);
        QCOMPARE(control<QLabel>(*window, "lblPreviewTemplate")->text(), named);

        typePath(ui.txtSave, out.path());
        ui.btnStart->click();
        QCOMPARE(convertedWith, in / "my.bmp");
        convertedWith.clear();
        prepareBatch(ui, in.path(), out.path());
        ui.btnFolStart->click();
        QCOMPARE(convertedWith, in / "my.bmp");
        QVERIFY2(dialogs.errors.empty(), qPrintable(dialogs.errors.empty() ? "" : dialogs.errors[0].text));
        convertedWith.clear();
    }

    // The template is looked for at every load: the credits' tooltip names
    // the one in use when it is shown, or every place when there is none.
    void templateInUseIsNamedAfresh() {
        TempDir dir;
        FakeDialogs dialogs;
        const Program program = fakeProgram(WindowVariant::ActorForge);
        MainWindow window(program, WindowVariant::ActorForge,
                          Template(std::vector<std::string>{dir / "user.bmp", dir / "default.bmp"}), dialogs);
        const Controls ui(window);
        QCOMPARE(ui.lblCopy->toolTip(),
                 text("テンプレートがありません: ") + pathText(dir / "user.bmp") + ", " + pathText(dir / "default.bmp"));
        writeSheet(dir / "default.bmp", 4, 4);
        QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), ui.lblCopy->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(ui.lblCopy, &hover);
        QCOMPARE(ui.lblCopy->toolTip(), text("テンプレート: ") + pathText(dir / "default.bmp"));
        writeSheet(dir / "user.bmp", 4, 4);
        QCoreApplication::sendEvent(ui.lblCopy, &hover);
        QCOMPARE(ui.lblCopy->toolTip(), text("テンプレート: ") + pathText(dir / "user.bmp"));
    }
};

QTEST_MAIN(WindowRunsTest)
#include "window_runs_test.moc"
