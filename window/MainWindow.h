#pragma once
// MainWindow: the one window of both programs. Its controls carry the names of
// the form designer; their places are absolute, so they stay put when the
// window is resized. The window is also the runs' UserInterface.

#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/RunOptions.h"
#include "shell/UserInterface.h"
#include "window/Dialogs.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace chipshift {

class PreviewPane;
class WindowSettings;

// The two programs create their controls in different orders and so tab
// through them differently; everything else is shared.
enum class WindowVariant { MapForge, ActorForge };

WindowVariant variantOf(const Program& program);

class MainWindow : public QWidget, public UserInterface {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 632;
    static constexpr int kClientHeight = 215;

    // With settings, the window restores what it remembered and keeps it up
    // to date; without, it remembers nothing from one window to the next.
    MainWindow(const Program& program, WindowVariant variant, Template templ, Dialogs& dialogs,
               QWidget* parent = nullptr, WindowSettings* settings = nullptr);
    ~MainWindow() override;

    const Program& program() const { return program_; }
    bool batchRunning() const { return batchDepth_ > 0; }

    // "Open with": file mode with path in the source field and the preview
    // pane shown.
    void openSheet(const std::string& path);

    // The source file's dialog (od), made at its first use.
    QFileDialog* fileDialog();

    // Called at every event pump of a batch run, after the events were
    // served; lets a caller look at the window in the middle of a run.
    std::function<void()> onPump;

    // UserInterface
    // Each report in the words of the translators installed.
    void showMessage(const Report& message) override;
    void showError(const Report& error) override;
    void setStatus(const Report& caption) override;
    void setStatusColour(StatusColour colour) override;
    void setRunning(bool running) override;
    void pumpEvents() override;
    void beep() override;
    std::string targetFolderText() override;
    void batchStarted(CancelToken& token) override { cancel_ = &token; }
    void batchEnded(const BatchSummary&) override { cancel_ = nullptr; }

public slots:
    // SIGTERM, SIGHUP or SIGINT, as a desktop sends it at log-out: a batch
    // is cancelled as by its cancel button and the window closes once the
    // sheet in work is finished; otherwise the window closes at once, with
    // any box or dialog open on it.
    void stopBySignal();

private slots:
    // The start buttons' handlers; slots, so that a test reaches them by name
    // as well. Inside a batch neither does anything.
    void startSingleFile();
    void startBatch();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Mode { File, Folder };
    // The mode's fields and start button in use, the other mode's not; the
    // fields keep their texts.
    void switchMode(Mode mode);
    void showCredits();
    void createControls(WindowVariant variant);
    void placeControls();
    void nameForScreenReaders();
    // The status line's name for screen readers, with what it shows now.
    void nameStatus();
    void arrangeTabOrder(WindowVariant variant);
    void connectHandlers();
    void pickSourceFile();
    void pickFolderInto(QLineEdit* field);
    void takeSourceFile(const std::string& path);
    void requestCancel();
    // While a batch runs, nothing that would start another run is enabled;
    // the mode switches are not starters and stay enabled.
    void lockRunStarters(bool locked);
    // Runs a handler's body; an error that escapes it, of whatever type, is
    // shown in the error box and the window stays.
    void guarded(const std::function<void()>& body);

    // The additions of MainWindowConveniences.cpp: the preview pane and its
    // button, the button that opens the last run's target folder, the
    // pickers' start folders and the settings.
    void addConveniences();
    void setPreviewShown(bool shown);
    // The preview pane asks at once for what the four fields name now.
    void paneFollowsFields();
    void keepOnScreen();
    // The folder a picker opens in: the one its field names (for the file
    // field, that file's folder), else the last folder used, else home.
    std::string pickerStart(const QLineEdit* field) const;
    void pickedFrom(const std::string& folder);
    void runCompleted(const std::string& targetFolder);
    void openResult();
    void restore();
    void remember();
    // Names the template a load would read now (or every place looked at)
    // in the credits line's tooltip and the preview pane.
    void showTemplateInUse();
    // What the preview pane's transparency controls ask of the runs; when
    // the colour field holds no colour, says so in a box and gives nothing.
    std::optional<RunOptions> runOptions();

    // The controls, as the form designer names them; each carries its name as
    // its object name.
    QRadioButton* rbFile = nullptr;
    QGroupBox* gbFile = nullptr;
    QLineEdit* txtLoad = nullptr;
    QPushButton* btnLoad = nullptr;
    QLineEdit* txtSave = nullptr;
    QPushButton* btnSave = nullptr;
    QRadioButton* rbFolder = nullptr;
    QGroupBox* gbFolder = nullptr;
    QLineEdit* txtFLoad = nullptr;
    QPushButton* btnFLoad = nullptr;
    QLineEdit* txtFSave = nullptr;
    QPushButton* btnFSave = nullptr;
    QLabel* lblCopy = nullptr;
    QLabel* lblNow = nullptr;
    StatusColour statusColour_ = StatusColour::Black;
    QPushButton* btnStart = nullptr;
    QPushButton* btnFolStart = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;
    QFileDialog* od = nullptr;

    // The labels standing left of the four edits.
    QLabel* lblLoad = nullptr;
    QLabel* lblSave = nullptr;
    QLabel* lblFLoad = nullptr;
    QLabel* lblFSave = nullptr;

    // Added controls, named like the designer's.
    QPushButton* btnPreview = nullptr;
    QPushButton* btnOpenTarget = nullptr;
    PreviewPane* pnlPreview = nullptr;

    const Program& program_;
    Template templ_;
    CancelToken* cancel_ = nullptr;  // the running batch's, which the cancel button asks through
    Dialogs& dialogs_;
    int batchDepth_ = 0;
    bool closeAfterRun_ = false;
    const bool fixedSize_;
    WindowSettings* settings_;
    std::string lastFolder_;    // where the last picker choice lay
    std::string resultFolder_;  // the target folder of the last completed run
};

}  // namespace chipshift
