/*
 * Starts the window program: it creates the Qt application, gives it the program's title, icon and
 * font, builds the main window with Qt dialogs and the template beside the executable, centres it
 * and runs the event loop, whose exit code becomes the result.
 */
#include "shell/window/Window.h"

#include "shell/TemplateLookup.h"
#include "shell/window/Dialogs.h"
#include "shell/window/MainWindow.h"
#include "shell/window/WindowLook.h"

#include <QApplication>
#include <QScreen>

namespace chipshift {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Puts the window's centre on the area's centre: area centred at (960, 540), window 400 x 300,
    // top-left corner at (760, 390).
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void prepareApplication(const Program& program) {
    const QString title = QString::fromStdString(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setWindowIcon(programIcon(program));
    // Message boxes and dialogs speak Japanese too.
    QApplication::setFont(windowFont());
}

int runWindow(const Program& program, int argc, char** argv) {
    QApplication app(argc, argv);
    prepareApplication(program);

    QtDialogs dialogs;
    MainWindow window(program, variantOf(program), templateBesideExecutable(), dialogs);
    centreOnScreen(window);
    window.show();
    return app.exec();
}

}  // namespace chipshift
