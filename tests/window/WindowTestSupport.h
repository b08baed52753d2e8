#pragma once
// What the window tests share: the window's controls found by their names,
// dialogs answered by the test, and programs whose converter is quick and
// lets a test act in the middle of a run.

#include "shell/Program.h"
#include "shell/Wording.h"
#include "window/Dialogs.h"
#include "window/MainWindow.h"
#include "window/PathText.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace chipshift::test {

// The window's control of that object name (the form designer's name) and
// type. One that is missing, or of another type, throws, naming it. Header
// only, so the screenshot tour finds the controls the same way.
template <typename T>
T* control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) throw std::logic_error("the window has no control " + name.toStdString() + " of that type");
    return found;
}

// The window's file dialog, made for the test if the window has not made it
// yet (it makes it at its first use).
inline QFileDialog* fileDialogOf(const QWidget& window) {
    auto* main = qobject_cast<MainWindow*>(const_cast<QWidget*>(&window));
    if (!main) throw std::logic_error("not a program's window");
    QFileDialog* od = main->fileDialog();
    if (od->objectName() != QStringLiteral("od")) throw std::logic_error("the file dialog is not named od");
    return od;
}

// Every control of the window, found by name when made.
struct Controls {
    explicit Controls(const QWidget& window)
        : rbFile(control<QRadioButton>(window, "rbFile")),
          gbFile(control<QGroupBox>(window, "gbFile")),
          txtLoad(control<QLineEdit>(window, "txtLoad")),
          btnLoad(control<QPushButton>(window, "btnLoad")),
          txtSave(control<QLineEdit>(window, "txtSave")),
          btnSave(control<QPushButton>(window, "btnSave")),
          rbFolder(control<QRadioButton>(window, "rbFolder")),
          gbFolder(control<QGroupBox>(window, "gbFolder")),
          txtFLoad(control<QLineEdit>(window, "txtFLoad")),
          btnFLoad(control<QPushButton>(window, "btnFLoad")),
          txtFSave(control<QLineEdit>(window, "txtFSave")),
          btnFSave(control<QPushButton>(window, "btnFSave")),
          lblCopy(control<QLabel>(window, "lblCopy")),
          lblNow(control<QLabel>(window, "lblNow")),
          btnStart(control<QPushButton>(window, "btnStart")),
          btnFolStart(control<QPushButton>(window, "btnFolStart")),
          btnCancel(control<QPushButton>(window, "btnCancel")),
          btnClose(control<QPushButton>(window, "btnClose")),
          od(fileDialogOf(window)),
          lblLoad(control<QLabel>(window, "lbl_txtLoad")),
          lblSave(control<QLabel>(window, "lbl_txtSave")),
          lblFLoad(control<QLabel>(window, "lbl_txtFLoad")),
          lblFSave(control<QLabel>(window, "lbl_txtFSave")) {}

    QRadioButton* rbFile;
    QGroupBox* gbFile;
    QLineEdit* txtLoad;
    QPushButton* btnLoad;
    QLineEdit* txtSave;
    QPushButton* btnSave;
    QRadioButton* rbFolder;
    QGroupBox* gbFolder;
    QLineEdit* txtFLoad;
    QPushButton* btnFLoad;
    QLineEdit* txtFSave;
    QPushButton* btnFSave;
    QLabel* lblCopy;
    QLabel* lblNow;
    QPushButton* btnStart;
    QPushButton* btnFolStart;
    QPushButton* btnCancel;
    QPushButton* btnClose;
    QFileDialog* od;
    // The labels of the four edits, named after them.
    QLabel* lblLoad;
    QLabel* lblSave;
    QLabel* lblFLoad;
    QLabel* lblFSave;
};

class FakeDialogs : public Dialogs {
public:
    struct Box {
        QString title;
        QString text;
    };
    std::vector<Box> messages;
    std::vector<Box> errors;
    // Called while a message or error box would be open.
    std::function<void()> whileBoxOpen;

    // Answers of the file dialog (nullopt: cancelled) and of the folder
    // browser ("" : cancelled), taken in order.
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::string> folderAnswers;

    // The file dialog's filters, selected filter and folder, as it was opened.
    QStringList openedFilters;
    QString openedSelectedFilter;
    std::string openedFolder;
    int fileDialogOpenings = 0;
    int folderBrowserOpenings = 0;
    // The folder the folder browser was last asked to open in.
    std::string folderBrowserStart;
    // The folders shown in the file manager, and whether the desktop could.
    std::vector<std::string> openedInFileManager;
    bool fileManagerAnswer = true;

    void showMessage(QWidget* owner, const QString& title, const QString& text) override;
    void showError(QWidget* owner, const QString& title, const QString& text) override;
    std::optional<std::string> openFile(QFileDialog& od) override;
    std::string selectFolder(QWidget* owner, const std::string& startFolder) override;
    bool openFolder(const std::string& folder) override;
};

// A program whose sheets are 8 x 256 and whose converter writes nothing but
// calls convertHook (with the source path) when set and keeps the target
// folder and the template it was given in convertedInto and convertedWith.
Program fakeProgram(WindowVariant variant);
extern std::function<void(const std::string& sourcePath)> convertHook;
extern std::string convertedInto;
extern std::string convertedWith;

// A test data column "variant" with a row for each program.
void addBothPrograms();

// The programs' titles as the two programs set them.
QString titleOf(WindowVariant variant);

// A report in the programs' own words, as the window shows it with no
// translation installed.
inline QString originalWords(const Report& report) {
    return QString::fromStdString(originalWording().words(report));
}

// A window of the fake program for the variant, with the test's dialogs, and
// its controls.
struct WindowFixture {
    explicit WindowFixture(WindowVariant variant);
    ~WindowFixture();
    Program program;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    Controls ui;
};

// Shows the window and makes it the active one, as keys want it; false if it
// never became active.
bool showActive(QWidget& window);

// Types the path into the field, as a user would.
void typePath(QLineEdit* field, const std::string& path);

// A drag entering the control under the cursor and dropped there, as the
// platform delivers it: one URL.
void drop(const QUrl& url, QWidget* onto);
void drop(const QString& path, QWidget* onto);

// Writes a 24-bit bitmap of the given size at path.
void writeSheet(const std::string& path, int width, int height);

}  // namespace chipshift::test

Q_DECLARE_METATYPE(chipshift::WindowVariant)
