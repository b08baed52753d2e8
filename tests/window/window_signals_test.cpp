// SIGTERM, SIGHUP and SIGINT in the window, in process: the first one is
// the cancel button of a batch and closes the window once the sheet in work
// is finished; outside a run (a run's box open included) it closes the
// window at once, with any dialog open on it.

#include "tests/window/WindowTestSupport.h"

#include "window/StopSignalWatch.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QTest>

#include <csignal>

using namespace chipshift;
using namespace chipshift::test;

namespace {

// The window with its signals watched, as it is served.
struct WatchedWindow : WindowFixture {
    WatchedWindow() : WindowFixture(WindowVariant::ActorForge) {
        QObject::connect(&watch, &StopSignalWatch::stopRequested, window.get(), &MainWindow::stopBySignal);
        window->show();
    }
    StopSignalWatch watch;
};

void addSignals() {
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

}  // namespace

class WindowSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void aSignalInABatchCancelsItAndClosesTheWindowAfterTheSheet_data() { addSignals(); }
    void aSignalInABatchCancelsItAndClosesTheWindowAfterTheSheet() {
        QFETCH(int, signo);
        TempDir in, out;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) writeSheet(in / name, 8, 256);
        WatchedWindow f;
        f.ui.rbFolder->click();
        typePath(f.ui.txtFLoad, in.path());
        typePath(f.ui.txtFSave, out.path());
        int converted = 0;
        bool visibleDuringSheet = true;
        convertHook = [&](const std::string&) {
            if (++converted == 1) std::raise(signo);
            visibleDuringSheet = visibleDuringSheet && f.window->isVisible();
        };
        f.ui.btnFolStart->click();
        QCOMPARE(converted, 1);
        QVERIFY(visibleDuringSheet);
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.dialogs.errors.empty());
    }

    void aSignalWhileTheBoxOfASingleRunIsOpenClosesTheWindow() {
        // The run is over when its box shows: the window closes as a
        // desktop application does, the process lives on.
        TempDir in, out;
        writeSheet(in / "a.bmp", 8, 256);
        WatchedWindow f;
        typePath(f.ui.txtLoad, in / "a.bmp");
        typePath(f.ui.txtSave, out.path());
        f.dialogs.whileBoxOpen = [] { std::raise(SIGHUP); };
        f.ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, originalWords({Phrase::Done}));
        QTRY_VERIFY(!f.window->isVisible());
    }

    void aSignalOutsideARunClosesTheWindowAndItsDialogs() {
        WatchedWindow f;
        QDialog dialog(f.window.get());
        dialog.setModal(true);
        dialog.show();
        std::raise(SIGTERM);
        QTRY_VERIFY(!f.window->isVisible());
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(WindowSignalsTest)
#include "window_signals_test.moc"
