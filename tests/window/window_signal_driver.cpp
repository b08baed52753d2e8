// The window signal test's helper: opens the real program's window as the
// program does, with no person in front of it, starts a run and serves the
// window until it is closed, as the program serves it.
//
//   window_signal_driver mapforge|actorforge single|batch|idle SOURCE TARGET
//
// "single" converts the sheet SOURCE into the folder TARGET, "batch" the
// folder SOURCE, "idle" starts nothing. Standard error gets "start" when
// the run is about to start (or "idle" when the window waits), and "pump"
// at every event pump of a batch; the window closes once the run is over.
// Messages and errors go to standard output instead of boxes.

#include "apps/actorforge/Program.h"
#include "apps/mapforge/Program.h"
#include "tests/window/WindowTestSupport.h"
#include "window/Window.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string>

#include <unistd.h>

using namespace chipshift;

namespace {

void say(const char* line) { [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line, std::char_traits<char>::length(line)); }

class PrintingDialogs : public Dialogs {
public:
    void showMessage(QWidget*, const QString&, const QString& text) override { print(text); }
    void showError(QWidget*, const QString&, const QString& text) override { print(text); }
    std::optional<std::string> openFile(QFileDialog&) override { return std::nullopt; }
    std::string selectFolder(QWidget*, const std::string&) override { return {}; }
    bool openFolder(const std::string&) override { return false; }

private:
    static void print(const QString& text) { std::printf("%s\n", text.toUtf8().constData()); std::fflush(stdout); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: window_signal_driver mapforge|actorforge single|batch|idle SOURCE TARGET\n", stderr);
        return 64;
    }
    QApplication app(argc, argv);
    const std::string mode = argv[2];
    const Program program = std::string(argv[1]) == "mapforge" ? mapForgeProgram() : actorForgeProgram();
    PrintingDialogs dialogs;
    const std::unique_ptr<MainWindow> window = openWindow(program, WindowStart{}, dialogs, nullptr);
    const test::Controls ui(*window);
    window->onPump = [] { say("pump\n"); };
    if (mode == "batch") {
        ui.rbFolder->click();
        test::typePath(ui.txtFLoad, argv[3]);
        test::typePath(ui.txtFSave, argv[4]);
    } else {
        test::typePath(ui.txtLoad, argv[3]);
        test::typePath(ui.txtSave, argv[4]);
    }
    QTimer::singleShot(0, window.get(), [&] {
        if (mode == "idle") {
            say("idle\n");
            return;
        }
        say("start\n");
        (mode == "batch" ? ui.btnFolStart : ui.btnStart)->click();
        window->close();
    });
    return serveWindow(*window);
}
