/*
 * Starts the Qt application around the main window. runWindow makes the QApplication, loads the
 * start's language and sets the application-wide name, icon and font. It then reads the settings,
 * builds the window and hands it to serveWindow, which watches stop signals, centres and shows the
 * window and runs the event loop. logStartMoment marks each step. The texts, dialogs and settings
 * live on runWindow's stack, so they outlast the event loop.
 */
#include "window/Window.h"

#include "shell/TemplateLookup.h"
#include "window/Captions.h"
#include "window/Dialogs.h"
#include "window/MainWindow.h"
#include "window/PreviewPane.h"
#include "window/StartTiming.h"
#include "window/StopSignalWatch.h"
#include "window/WindowSettings.h"
#include "window/WindowLook.h"
#include "translations/Translators.h"

#include <QApplication>
#include <QScreen>

#include <iostream>
#include <memory>

namespace chipshift {

void centreOnScreen(QWidget& window) {
    // A window not yet placed on a screen falls back to the primary screen; with no screen at all
    // it is left where it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // For an area of 1920×1080 at the origin, the centre is (959, 539), so a 400×300 window moves
    // to (759, 389).
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void prepareApplication(const Program& program) {
    // The program's name identifies it; desktops show the title in the
    // language loaded and group its windows under its desktop entry.
    QApplication::setApplicationName(QString::fromStdString(program.name));
    // caption::text translates, so this must run after runWindow has loaded the language's texts.
    QApplication::setApplicationDisplayName(caption::text(program.title.c_str()));
    QApplication::setDesktopFileName(QString::fromStdString(program.name));
    QApplication::setWindowIcon(programIcon(program));
    // Message boxes and dialogs speak Japanese too.
    QApplication::setFont(windowFont());
}

std::unique_ptr<MainWindow> openWindow(const Program& program, const WindowStart& start, Dialogs& dialogs,
                                       WindowSettings* settings) {
    auto window = std::make_unique<MainWindow>(program, variantOf(program), programTemplate(start.templateFile),
                                               dialogs, nullptr, settings);
    // An empty sheet opens nothing; the window then starts from what the settings remembered.
    if (!start.sheet.empty()) window->openSheet(start.sheet);
    return window;
}

int runWindow(const Program& program, int argc, char** argv, const WindowStart& start) {
    QApplication app(argc, argv);
    logStartMoment("application made");
    const LanguageTexts texts(start.language);
    logStartMoment("translations loaded");
    prepareApplication(program);
    logStartMoment("application prepared");

    QtDialogs dialogs;
    // Declared before the window, so it is destroyed after it; the window holds only a raw pointer
    // to it.
    const std::unique_ptr<WindowSettings> settings = WindowSettings::forProgram(program, std::cerr);
    logStartMoment("settings read");
    const std::unique_ptr<MainWindow> window = openWindow(program, start, dialogs, settings.get());
    logStartMoment("window made");
    // The connection has no context object, so the lambda lives as long as the pane.
    if (auto* pane = window->findChild<PreviewPane*>())
        QObject::connect(pane, &PreviewPane::previewShown, [] { logStartMoment("preview shown"); });
    return serveWindow(*window);
}

int serveWindow(MainWindow& window) {
    // Lives only while exec runs; its destructor removes the handlers before serveWindow returns.
    const StopSignalWatch signalWatch;
    QObject::connect(&signalWatch, &StopSignalWatch::stopRequested, &window, &MainWindow::stopBySignal);
    centreOnScreen(window);
    window.show();
    logStartMoment("window shown");
    return QApplication::exec();
}

}  // namespace chipshift
