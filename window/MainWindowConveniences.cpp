// What MainWindow offers beyond the original window: the preview pane and
// the button that shows it, the button that opens the last run's target
// folder, pickers that open where their field points, and the settings that
// carry the mode and the paths from one start to the next. With the pane
// hidden the window keeps its original size, places and tab order: the two
// buttons sit in the free space between the credits and the start button,
// and come last in the tab order.

#include "window/MainWindow.h"

#include "shell/FileSystem.h"
#include "window/PathText.h"
#include "window/PreviewPane.h"
#include "window/WindowSettings.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace chipshift {

void MainWindow::addConveniences() {
    btnPreview = new QPushButton(tr("プレビュー(&P)"), this);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setCheckable(true);
    btnPreview->setToolTip(tr("書き出される画像をウィンドウの下に表示します"));
    btnPreview->setGeometry(382, 168, 78, 20);
    btnOpenTarget = new QPushButton(tr("結果を開く(&O)"), this);
    btnOpenTarget->setObjectName(QStringLiteral("btnOpenTarget"));
    btnOpenTarget->setGeometry(382, 189, 78, 20);
    btnOpenTarget->setEnabled(false);

    pnlPreview = new PreviewPane(program_, templ_, this, kClientHeight);
    lblCopy->installEventFilter(this);
    showTemplateInUse();
    pnlPreview->setFileMode(rbFile->isChecked());

    QWidget::setTabOrder(btnCancel, btnPreview);
    QWidget::setTabOrder(btnPreview, btnOpenTarget);

    const auto guardedClick = [this](QPushButton* button, std::function<void()> handler) {
        connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { guarded(handler); });
    };
    guardedClick(btnPreview, [this] { setPreviewShown(btnPreview->isChecked()); });
    guardedClick(btnOpenTarget, [this] { openResult(); });

    // The source field: typing previews after a pause, confirming at once,
    // Return even for the same path (the file may have changed).
    connect(txtLoad, &QLineEdit::textChanged, this,
            [this] { guarded([this] { pnlPreview->sourceTyped(fieldPath(txtLoad)); }); });
    connect(txtLoad, &QLineEdit::editingFinished, this,
            [this] { guarded([this] { pnlPreview->setSource(fieldPath(txtLoad)); }); });
    connect(txtLoad, &QLineEdit::returnPressed, this, [this] {
        guarded([this] {
            pnlPreview->setSource(fieldPath(txtLoad));
            pnlPreview->refresh();
        });
    });
    // The target field, and the folder mode's two: the preview checks the
    // sheet against the target folder, the plan follows both folders.
    connect(txtSave, &QLineEdit::textChanged, this,
            [this] { guarded([this] { pnlPreview->targetTyped(fieldPath(txtSave)); }); });
    connect(txtSave, &QLineEdit::editingFinished, this,
            [this] { guarded([this] { pnlPreview->setTarget(fieldPath(txtSave)); }); });
    for (QLineEdit* field : {txtFLoad, txtFSave}) {
        connect(field, &QLineEdit::textChanged, this, [this] {
            guarded([this] { pnlPreview->foldersTyped(fieldPath(txtFLoad), fieldPath(txtFSave)); });
        });
        connect(field, &QLineEdit::editingFinished, this, [this] { guarded([this] { paneFollowsFields(); }); });
    }
    for (QLineEdit* field : {txtLoad, txtSave, txtFLoad, txtFSave})
        connect(field, &QLineEdit::textChanged, this, [this] { guarded([this] { remember(); }); });
    connect(pnlPreview, &PreviewPane::zoomChanged, this, [this] { guarded([this] { remember(); }); });
    connect(pnlPreview, &PreviewPane::transparencyChanged, this, [this] { guarded([this] { remember(); }); });

    restore();
}

std::optional<RunOptions> MainWindow::runOptions() {
    std::optional<RunOptions> options = pnlPreview->runOptions();
    if (!options) dialogs_.showMessage(this, windowTitle(), pnlPreview->badKeyColourText());
    return options;
}

void MainWindow::showTemplateInUse() {
    lblCopy->setToolTip(PreviewPane::templateText(templ_));
    pnlPreview->showTemplateInUse();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The template is looked for at every load, so the tooltip is made
    // afresh each time it is shown.
    if (watched == lblCopy && event->type() == QEvent::ToolTip) guarded([this] { showTemplateInUse(); });
    return QWidget::eventFilter(watched, event);
}

void MainWindow::setPreviewShown(bool shown) {
    btnPreview->setChecked(shown);
    if (shown == !pnlPreview->isHidden()) return;
    const int extra = shown ? PreviewPane::kHeight : -PreviewPane::kHeight;
    if (fixedSize_) {
        setFixedSize(kClientWidth, kClientHeight + (shown ? PreviewPane::kHeight : 0));
    } else {
        resize(width(), std::max(kClientHeight, height() + extra));
    }
    if (shown) paneFollowsFields();
    pnlPreview->setVisible(shown);
    keepOnScreen();
    remember();
}

void MainWindow::paneFollowsFields() {
    pnlPreview->setFields({fieldPath(txtLoad), fieldPath(txtSave), fieldPath(txtFLoad), fieldPath(txtFSave)});
}

void MainWindow::keepOnScreen() {
    if (!isVisible() || !screen()) return;
    // A window grown past the bottom of the screen moves up, as far as its
    // top allows.
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.bottom() <= area.bottom()) return;
    move(x(), std::max(area.top(), y() - (frame.bottom() - area.bottom())));
}

void MainWindow::openSheet(const std::string& path) {
    rbFile->setChecked(true);
    switchMode(Mode::File);
    setFieldPath(txtLoad, path);
    setPreviewShown(true);
    paneFollowsFields();
}

std::string MainWindow::pickerStart(const QLineEdit* field) const {
    namespace fs = std::filesystem;
    std::string named = fieldPath(field);
    if (!named.empty()) {
        std::error_code error;
        fs::path folder = fs::absolute(named, error);
        // The file field names a file: its folder.
        if (field == txtLoad && !isExistingFolder(folder.string())) folder = folder.parent_path();
        named = error ? std::string() : folder.string();
    }
    if (isExistingFolder(named)) return named;
    if (isExistingFolder(lastFolder_)) return lastFolder_;
    return pathBytes(QDir::homePath());
}

void MainWindow::pickedFrom(const std::string& folder) {
    lastFolder_ = folder;
    remember();
}

void MainWindow::runCompleted(const std::string& targetFolder) {
    resultFolder_ = targetFolder;
    const bool exists = isExistingFolder(targetFolder);
    btnOpenTarget->setEnabled(exists);
    btnOpenTarget->setToolTip(exists ? tr("書き出した先のフォルダを開きます: %1").arg(pathText(targetFolder))
                                     : QString());
}

void MainWindow::openResult() {
    if (!isExistingFolder(resultFolder_)) {
        btnOpenTarget->setEnabled(false);
        showMessage({Phrase::NoFolder});
        return;
    }
    if (!dialogs_.openFolder(resultFolder_))
        dialogs_.showError(this, windowTitle(),
                           tr("ファイルマネージャーでフォルダを開けませんでした: %1").arg(pathText(resultFolder_)));
}

void MainWindow::restore() {
    if (!settings_) return;
    const WindowMemory m = settings_->load();
    // Nothing is saved while the window is put back in its saved state.
    WindowSettings* const settings = std::exchange(settings_, nullptr);
    setFieldPath(txtLoad, m.source);
    setFieldPath(txtSave, m.target);
    setFieldPath(txtFLoad, m.folderSource);
    setFieldPath(txtFSave, m.folderTarget);
    lastFolder_ = m.lastFolder;
    (m.folderMode ? rbFolder : rbFile)->setChecked(true);
    switchMode(m.folderMode ? Mode::Folder : Mode::File);
    pnlPreview->setZoom(m.zoom);
    pnlPreview->setTransparency(m.transparent, QString::fromStdString(m.keyColour));
    setPreviewShown(m.previewShown);
    settings_ = settings;
}

void MainWindow::remember() {
    if (!settings_ || !pnlPreview) return;
    settings_->save(WindowMemory{
        .folderMode = rbFolder->isChecked(),
        .source = fieldPath(txtLoad),
        .target = fieldPath(txtSave),
        .folderSource = fieldPath(txtFLoad),
        .folderTarget = fieldPath(txtFSave),
        .previewShown = !pnlPreview->isHidden(),
        .zoom = pnlPreview->zoom(),
        .transparent = pnlPreview->transparent(),
        .keyColour = pnlPreview->keyColourText().toStdString(),
        .lastFolder = lastFolder_,
    });
}

}  // namespace chipshift
