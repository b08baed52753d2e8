#pragma once
// What the window remembers from one start of the program to the next: its
// mode, its four paths, the preview pane (with its transparency controls)
// and the pickers' last folder. Kept with QSettings in the platform's usual
// place for the organisation "chipshift" and the program's name
// (~/.config/chipshift/<program>.conf).

#include "shell/Program.h"

#include <QString>

#include <iosfwd>
#include <memory>
#include <string>

class QSettings;

namespace chipshift {

struct WindowMemory {
    bool folderMode = false;
    // As file-system bytes, which the settings keep exactly.
    std::string source, target, folderSource, folderTarget;
    bool previewShown = false;
    int zoom = 1;
    // The preview pane's transparency controls, which apply to every run.
    bool transparent = false;
    std::string keyColour;  // the colour field's text
    std::string lastFolder;  // the folder the last picker choice lay in

    friend bool operator==(const WindowMemory&, const WindowMemory&) = default;
};

class WindowSettings {
public:
    // The settings kept in store; without a store, the defaults, which are
    // never saved (fileName names the file they were not read from).
    explicit WindowSettings(std::unique_ptr<QSettings> store, QString fileName = {});
    ~WindowSettings();

    // The program's own settings in the platform's usual place, read only
    // from a regular file of sensible size (or none yet) that QSettings
    // understands. Otherwise the window starts with the defaults and never
    // writes the file, and one line on errors says so.
    static std::unique_ptr<WindowSettings> forProgram(const Program& program, std::ostream& errors);

    // What was saved; the defaults for anything never saved or unusable.
    WindowMemory load() const;
    void save(const WindowMemory& memory);
    // Writes what was saved to disk now rather than at the next chance.
    void flush();

    QString fileName() const;

private:
    std::unique_ptr<QSettings> store_;  // null: the defaults, not saved
    QString fileName_;
};

}  // namespace chipshift
