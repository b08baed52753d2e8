/*
 * Helpers shared by the window tests. FakeDialogs records every box and dialog opening, and
 * answers from queues the test fills. fakeProgram gives each window variant a converter that
 * writes nothing: it stores its target folder and template in globals and calls convertHook.
 * WindowFixture builds a MainWindow on that program and those dialogs, then clears the globals
 * when destroyed, so one test's hook never reaches the next. The remaining functions drive the
 * window as a user would.
 */
#include "tests/window/WindowTestSupport.h"

#include "shell/FileOutput.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTest>

namespace chipshift::test {

// Written by fakeConvert and read by the tests; cleared by ~WindowFixture.
std::function<void(const std::string&)> convertHook;
std::string convertedInto;
std::string convertedWith;

void FakeDialogs::showMessage(QWidget*, const QString& title, const QString& text) {
    messages.push_back({title, text});
    // Runs after the box is recorded, so a test can act at the moment a modal box would block the
    // window.
    if (whileBoxOpen) whileBoxOpen();
}

void FakeDialogs::showError(QWidget*, const QString& title, const QString& text) {
    errors.push_back({title, text});
    if (whileBoxOpen) whileBoxOpen();
}

std::optional<std::string> FakeDialogs::openFile(QFileDialog& od) {
    ++fileDialogOpenings;
    // Recorded before the queue is checked, so a cancelled opening still shows its filters and
    // folder.
    openedFilters = od.nameFilters();
    openedSelectedFilter = od.selectedNameFilter();
    openedFolder = pathBytes(od.directory().absolutePath());
    // An empty queue counts as cancelling.
    if (fileAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::string FakeDialogs::selectFolder(QWidget*, const std::string& startFolder) {
    ++folderBrowserOpenings;
    folderBrowserStart = startFolder;
    // An exhausted queue answers "", the same as a cancel.
    if (folderAnswers.empty()) return {};
    std::string answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

bool FakeDialogs::openFolder(const std::string& folder) {
    openedInFileManager.push_back(folder);
    return fileManagerAnswer;
}

namespace {

void fakeConvert(const Image&, Image&, Image&, const Template& templ, OutputSink& out) {
    // A reference dynamic_cast throws std::bad_cast if the window hands over any other sink.
    const FileOutput& file = dynamic_cast<const FileOutput&>(out);
    convertedInto = file.targetFolder();
    convertedWith = templ.path();
    // Runs after both globals are set, so the hook can already read them.
    if (convertHook) convertHook(file.sourcePath());
}

}  // namespace

Program fakeProgram(WindowVariant variant) {
    const bool mapforge = variant == WindowVariant::MapForge;
    return Program{
        .name = mapforge ? "mapforge" : "actorforge",
        .title = titleOf(variant).toStdString(),
        .sheetWidth = 8,
        .sheetHeight = 256,
        .convertSheet = &fakeConvert,
        .outputSuffixes = {},
        .reportsWrongSizeInBatch = !mapforge,
        .kind = mapforge ? ProgramKind::MapForge : ProgramKind::ActorForge,
    };
}

void addBothPrograms() {
    QTest::addColumn<WindowVariant>("variant");
    QTest::newRow("mapforge") << WindowVariant::MapForge;
    QTest::newRow("actorforge") << WindowVariant::ActorForge;
}

QString titleOf(WindowVariant variant) {
    return variant == WindowVariant::MapForge ? QStringLiteral("Chipshift マップチップ")
                                              : QStringLiteral("Chipshift キャラチップ");
}

// The members are built in declaration order: program, then dialogs, then window, then ui, which
// needs the window to exist.
WindowFixture::WindowFixture(WindowVariant variant)
    : program(fakeProgram(variant)),
      window(std::make_unique<MainWindow>(program, variant, Template("/nonexistent/moto.bmp"), dialogs)),
      ui(*window) {}

WindowFixture::~WindowFixture() {
    convertHook = nullptr;
    convertedInto.clear();
    convertedWith.clear();
}

bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    // False if the window does not become active within QTest's default wait.
    return QTest::qWaitForWindowActive(&window);
}

void typePath(QLineEdit* field, const std::string& path) { field->setText(pathText(path)); }

void drop(const QUrl& url, QWidget* onto) {
    QMimeData mime;
    mime.setUrls({url});
    const QPoint at = onto->rect().center();
    // The drag-enter is sent first, as in a real drag, so a widget that accepts drops only from an
    // accepted enter receives the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(onto, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(onto, &dropped);
}

void drop(const QString& path, QWidget* onto) { drop(QUrl::fromLocalFile(path), onto); }

void writeSheet(const std::string& path, int width, int height) {
    // Tag 1 gives every pixel its own colour, distinct from pictures made with other tags.
    writeBmp(makeImage(width, height, PixelFormat::Rgb24, Palette(),
                       [](int x, int y) { return distinctRgb(x, y, 1); }),
             path);
}

}  // namespace chipshift::test
