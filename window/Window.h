#pragma once
// The program's window: start-up of the Qt application around MainWindow.

#include "shell/Program.h"
#include "shell/ProgramMain.h"

#include <memory>

class QWidget;

namespace chipshift {

class Dialogs;
class MainWindow;
class WindowSettings;

// The main window as start asks for it: the template of --template, else the
// one looked for at every load; the sheet to open, if any. Not yet shown.
std::unique_ptr<MainWindow> openWindow(const Program& program, const WindowStart& start, Dialogs& dialogs,
                                       WindowSettings* settings);

// Creates the application named after the program, speaking the start's
// language, shows the main window centred on the screen, with what it
// remembered (or the sheet to open), and serves events until it is closed.
int runWindow(const Program& program, int argc, char** argv, const WindowStart& start);

// Shows the window centred on the screen and serves events until it is
// closed, with SIGTERM, SIGHUP and SIGINT acted on as the window's stop.
// Returns the event loop's exit code.
int serveWindow(MainWindow& window);

// What runWindow sets on the application it has created: its name (the
// program's), display name (the title in the language loaded), desktop file
// name, icon, and the window's font for message boxes and dialogs as well.
void prepareApplication(const Program& program);
// Moves the window to the middle of its screen's available area.
void centreOnScreen(QWidget& window);

}  // namespace chipshift
