#include "window/MainWindow.h"

#include "codec/FormatRegistry.h"
#include "shell/BatchRun.h"
#include "shell/FileSystem.h"
#include "shell/InterruptRequest.h"
#include "shell/SingleFileRun.h"
#include "window/Captions.h"
#include "window/PathText.h"
#include "window/PreviewPane.h"
#include "window/WindowLook.h"
#include "translations/wording/TranslatedWording.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <array>
#include <exception>
#include <filesystem>

namespace chipshift {

WindowVariant variantOf(const Program& program) {
    return program.kind == ProgramKind::ActorForge ? WindowVariant::ActorForge : WindowVariant::MapForge;
}

MainWindow::MainWindow(const Program& program, WindowVariant variant, Template templ, Dialogs& dialogs,
                       QWidget* parent, WindowSettings* settings)
    : QWidget(parent),
      program_(program),
      templ_(std::move(templ)),
      dialogs_(dialogs),
      fixedSize_(variant == WindowVariant::MapForge),
      settings_(settings) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption::text(program.title.c_str()));
    // Where the program set its icon for the application (prepareApplication),
    // the window shows that one, as every window without its own does.
    if (QApplication::windowIcon().isNull()) setWindowIcon(programIcon(program));
    setFont(windowFont());
    paintButtonFace(*this);
    setAcceptDrops(true);
    if (variant == WindowVariant::MapForge) {
        // A single border: no resizing, no maximise button.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(kClientWidth, kClientHeight);
    } else {
        resize(kClientWidth, kClientHeight);
    }

    createControls(variant);
    placeControls();
    arrangeTabOrder(variant);
    connectHandlers();

    rbFile->setChecked(true);
    switchMode(Mode::File);
    btnCancel->hide();
    setStatusColour(StatusColour::Black);
    showCredits();
    addConveniences();
}

MainWindow::~MainWindow() {
    // A field that loses the focus while its children are destroyed finishes
    // its editing: by then this is no longer a MainWindow to tell.
    for (QLineEdit* field : {txtLoad, txtSave, txtFLoad, txtFSave}) field->disconnect(this);
}

void MainWindow::connectHandlers() {
    // Every handler runs guarded: an error never leaves a slot.
    const auto on = [this](QAbstractButton* sender, std::function<void()> handler) {
        connect(sender, &QAbstractButton::clicked, this,
                [this, handler = std::move(handler)] { guarded(handler); });
    };
    on(rbFile, [this] { switchMode(Mode::File); });
    on(rbFolder, [this] { switchMode(Mode::Folder); });
    on(btnLoad, [this] { pickSourceFile(); });
    on(btnSave, [this] { pickFolderInto(txtSave); });
    on(btnFLoad, [this] { pickFolderInto(txtFLoad); });
    on(btnFSave, [this] { pickFolderInto(txtFSave); });
    on(btnStart, [this] { startSingleFile(); });
    on(btnFolStart, [this] { startBatch(); });
    on(btnCancel, [this] { requestCancel(); });
    on(btnClose, [this] { close(); });
}

void MainWindow::showCredits() {
    lblCopy->setText(creditsText());
    lblCopy->adjustSize();
}

void MainWindow::switchMode(Mode mode) {
    const bool folder = mode == Mode::Folder;
    const std::array<QWidget*, 6> fileControls{txtLoad, txtSave, btnLoad, btnSave, lblLoad, lblSave};
    const std::array<QWidget*, 6> folderControls{txtFLoad, txtFSave, btnFLoad, btnFSave, lblFLoad,
                                                 lblFSave};
    // The chosen mode's controls are enabled before the other mode's are
    // disabled.
    for (QWidget* control : folder ? folderControls : fileControls) control->setEnabled(true);
    for (QWidget* control : folder ? fileControls : folderControls) control->setEnabled(false);
    btnStart->setVisible(!folder);
    btnFolStart->setVisible(folder);
    if (pnlPreview) pnlPreview->setFileMode(!folder);
    remember();
}

void MainWindow::takeSourceFile(const std::string& path) {
    if (formatOfExtension(extensionOf(path))) {
        setFieldPath(txtLoad, path);
        pnlPreview->setSource(path);
    } else
        // The original words name no format; a translation names every
        // one the registry reads.
        showMessage({Phrase::NotBmpOrPng, {readExtensionsList(translatedWording(), "")}});
}

void MainWindow::pickSourceFile() {
    fileDialog();
    // Every opening offers the first choice, whatever was picked last time.
    od->selectNameFilter(od->nameFilters().value(0));
    od->setDirectory(pathText(pickerStart(txtLoad)));
    if (const std::optional<std::string> chosen = dialogs_.openFile(*od)) {
        pickedFrom(std::filesystem::path(*chosen).parent_path().string());
        takeSourceFile(*chosen);
    }
}

void MainWindow::pickFolderInto(QLineEdit* field) {
    const std::string folder = dialogs_.selectFolder(this, pickerStart(field));
    if (isExistingFolder(folder)) {
        pickedFrom(folder);
        setFieldPath(field, folder);
        paneFollowsFields();
    }
}

void MainWindow::startSingleFile() {
    // Inside a batch (which serves window events between its entries) no
    // other run starts.
    if (batchRunning()) return;
    showTemplateInUse();
    const std::optional<RunOptions> options = runOptions();
    if (!options) return;
    const std::string target = fieldPath(txtSave);
    // The run serves no events until it is over: a signal during it removes
    // the file being written and ends the program there and then.
    const StopSignalsMode atOnce(StopSignals::Mode::AtOnce);
    if (runSingleFile(program_, templ_, *this, fieldPath(txtLoad), target, *options) == RunOutcome::Completed)
        runCompleted(target);
}

void MainWindow::startBatch() {
    if (batchRunning()) return;
    showTemplateInUse();
    const std::optional<RunOptions> options = runOptions();
    if (!options) return;
    ++batchDepth_;
    lockRunStarters(true);
    // Guarded here as well, so the window leaves the batch's state on every
    // way out.
    guarded([this, &options] {
        if (runBatch(program_, templ_, *this, fieldPath(txtFLoad), *options) == BatchOutcome::Completed)
            runCompleted(targetFolderText());
    });
    lockRunStarters(false);
    --batchDepth_;
    // The folder's plan after the run: its outputs may now be in it.
    guarded([this] { pnlPreview->refresh(); });
    // A close asked for during the run takes effect now that it is over.
    if (closeAfterRun_ && batchDepth_ == 0) close();
}

void MainWindow::lockRunStarters(bool locked) {
    // The mode switches stay enabled: file mode brings btnStart back into
    // view during a batch, but disabled, and so without its access key.
    for (QPushButton* starter : {btnStart, btnFolStart}) starter->setEnabled(!locked);
}

void MainWindow::requestCancel() {
    if (cancel_) cancel_->request();
    btnCancel->hide();
}

void MainWindow::stopBySignal() {
    guarded([this] {
        if (batchRunning()) requestCancel();
        // A box or dialog waiting for an answer would hold the close up:
        // nobody is there to give one. Boxes stack a few deep at most; the
        // bound guards against one that comes straight back.
        for (int open = 0; open < 8; ++open) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == this || !modal->close()) break;
        }
        close();
    });
}

void MainWindow::changeEvent(QEvent* event) {
    // A theme changed while the window is open: the status line follows it.
    if (event->type() == QEvent::PaletteChange && lblNow) setStatusColour(statusColour_);
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The batch run is still on the stack below the event pump: the window
    // must outlive it, so the close waits for the run's end.
    if (batchRunning()) {
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    closeAfterRun_ = false;
    remember();
    event->accept();
}

void MainWindow::guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        showError(reportOf(e));
    } catch (...) {
        showError({Phrase::UnexpectedError});
    }
}

// ---- UserInterface ----

void MainWindow::showMessage(const Report& message) {
    // A box is shown before or after the writing, never in the middle of it,
    // and serves events: a signal closes it and the window.
    const StopSignalsMode boxOpen(StopSignals::Mode::AfterEntry);
    dialogs_.showMessage(this, windowTitle(), QString::fromStdString(translatedWording().words(message)));
}

void MainWindow::showError(const Report& error) {
    const StopSignalsMode boxOpen(StopSignals::Mode::AfterEntry);
    dialogs_.showError(this, windowTitle(), QString::fromStdString(translatedWording().words(error)));
}

void MainWindow::setStatus(const Report& caption) {
    lblNow->setText(QString::fromStdString(translatedWording().words(caption)));
    lblNow->adjustSize();
    nameStatus();
}

void MainWindow::setStatusColour(StatusColour colour) {
    statusColour_ = colour;
    QPalette palette = lblNow->palette();
    palette.setColor(QPalette::WindowText, statusTextColour(colour, this->palette()));
    lblNow->setPalette(palette);
    lblNow->adjustSize();
}

void MainWindow::setRunning(bool running) {
    btnFolStart->setEnabled(!running);
    btnCancel->setVisible(running);
}

void MainWindow::pumpEvents() {
    QCoreApplication::processEvents();
    if (onPump) onPump();
}

void MainWindow::beep() { QApplication::beep(); }

std::string MainWindow::targetFolderText() { return fieldPath(txtFSave); }

// ---- drag and drop ----

namespace {

// The one local path carried by a drag, or empty. Its bytes come from the
// URL's percent-encoding, which holds them exactly: a name that is not valid
// UTF-8 arrives as it is on disk, where the URL's decoded text would have
// replaced its bytes.
std::string droppedPath(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QStringLiteral("localhost")))
        return {};
    const std::string path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    return path.find('\0') == std::string::npos ? path : std::string();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    guarded([event] {
        if (!droppedPath(event->mimeData()).empty()) event->acceptProposedAction();
    });
}

void MainWindow::dropEvent(QDropEvent* event) {
    guarded([this, event] {
        const std::string path = droppedPath(event->mimeData());
        if (path.empty()) return;
        event->acceptProposedAction();

        QWidget* target = childAt(event->position().toPoint());
        if (isExistingFolder(path)) {
            // A folder goes into the enabled folder field it was dropped on.
            for (QLineEdit* field : {txtSave, txtFLoad, txtFSave})
                if (target == field && field->isEnabled()) setFieldPath(field, path);
            paneFollowsFields();
            return;
        }
        if (rbFile->isChecked() && isExistingFile(path)) takeSourceFile(path);
    });
}

}  // namespace chipshift
