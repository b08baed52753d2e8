#pragma once
// The window's modal dialogs behind one seam, so tests answer them without a
// person. Paths cross it as file-system bytes (pathBytes of what the toolkit's
// dialogs return; they do not list names that are not valid UTF-8).

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QMessageBox;
class QUrl;
class QWidget;

namespace chipshift {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box with the text, the application title as caption, no icon, one OK.
    virtual void showMessage(QWidget* owner, const QString& title, const QString& text) = 0;
    // The same with an error icon: an error that ended a handler.
    virtual void showError(QWidget* owner, const QString& title, const QString& text) = 0;
    // Shows the window's file-open dialog, which opens in the folder it was
    // set to; the chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> openFile(QFileDialog& od) = 0;
    // The folder browser, opening in startFolder; the chosen folder, or an
    // empty string when the user cancelled.
    virtual std::string selectFolder(QWidget* owner, const std::string& startFolder) = 0;
    // Shows the folder in the desktop's file manager; false when the desktop
    // could not.
    virtual bool openFolder(const std::string& folder) = 0;
};

// The box that QtDialogs shows for a message (error false) or an error, made
// but not yet shown.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, bool error, const QString& title,
                                            const QString& text);

// The file URL of a folder as the file manager is asked to show it: a
// relative folder from the working folder, the path's bytes exactly.
QUrl folderUrl(const std::string& folder);

// The real dialogs of the Qt toolkit.
class QtDialogs : public Dialogs {
public:
    void showMessage(QWidget* owner, const QString& title, const QString& text) override;
    void showError(QWidget* owner, const QString& title, const QString& text) override;
    std::optional<std::string> openFile(QFileDialog& od) override;
    std::string selectFolder(QWidget* owner, const std::string& startFolder) override;
    bool openFolder(const std::string& folder) override;
};

}  // namespace chipshift
