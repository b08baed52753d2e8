// The screenshot script's helper: opens one program's window as the program
// does, walks through its modes and a short batch run, and saves a picture of
// each step for a person to look at. Run under a virtual X server by
// scripts/screenshots; the programs themselves know nothing of it.
//
//   screenshot_tour mapforge|actorforge FOLDER [LANGUAGE]
//
// Saves <program>-0-screen.png (the whole screen with the window on it),
// -1-file-mode.png, -1b-message.png (the single-file run's message box),
// -2-folder-mode.png, -3-batch-running.png, -4-batch-done.png, and the
// preview pane in file mode with a sample sheet (a chipset for mapforge, a
// character sheet for actorforge) at 1x and 2x, -5-preview-1x.png and
// -6-preview-2x.png, and the pane in folder mode with the plan of a folder
// of good sheets, one of the wrong size, two sources of one name and a
// damaged file (FOLDER/<program>-plan), -7-folder-plan.png, into FOLDER,
// converting three sample sheets that it writes into
// FOLDER/<program>-samples into FOLDER/<program>-outputs. Any
// failure is a message on standard error naming what failed, and exit
// status 1. With a LANGUAGE ("en", "ja") the window speaks it, and every
// name takes it after the program's: mapforge-en-1-file-mode.png.

#include "apps/actorforge/Program.h"
#include "apps/mapforge/Program.h"
#include "codec/PngReader.h"
#include "codec/PngWriter.h"
#include "image/Image.h"
#include "shell/TemplateLookup.h"
#include "window/Dialogs.h"
#include "window/MainWindow.h"
#include "window/PathText.h"
#include "window/PreviewPane.h"
#include "window/Window.h"
#include "tests/support/TestSupport.h"
#include "tests/window/WindowTestSupport.h"
#include "translations/Translators.h"
#include "translations/wording/TranslatedWording.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace chipshift;

namespace {

// Serves events for a while, so that what was shown is drawn and has reached
// the display server.
void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (clock.elapsed() < milliseconds);
}

void savePicture(const QPixmap& picture, const QString& path) {
    if (picture.isNull() || !picture.save(path, "PNG"))
        throw std::runtime_error("cannot write the picture " + pathBytes(path));
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw std::runtime_error("cannot create the folder " + pathBytes(path));
}

// A sheet of the program's size in bands of colour, so the outputs show
// something when opened: every 16-pixel chip a colour of its own with a
// darker edge and a light diagonal, so that the preview's pixels show.
void writeSampleSheet(const Program& program, const QString& path, int shade) {
    const int w = program.sheetWidth, h = program.sheetHeight;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cx = x % 16, cy = y % 16;
            std::uint32_t colour = (std::uint32_t((x / 16) * 8 & 0xFF) << 16) |
                                   (std::uint32_t((y / 16) * 16 & 0xFF) << 8) | std::uint32_t(shade & 0xFF);
            if (cx == 0 || cy == 0 || cx == 15 || cy == 15) colour = (colour >> 1) & 0x7F7F7F;
            else if (cx == cy) colour = 0xF0F0F0;
            pixels[static_cast<std::size_t>(y) * w + x] = colour;
        }
    Image sheet;
    sheet.assign(w, h, PixelFormat::Rgb24, Palette(), std::move(pixels));
    writePng(sheet, pathBytes(path));
}

// The sample sheet with a pink (FF00FF) background around a round figure in
// every chip, as the old tools' sheets mark theirs with a key colour.
void writeKeyedSampleSheet(const Program& program, const QString& path) {
    writeSampleSheet(program, path, 160);
    Image sheet;
    readPng(sheet, pathBytes(path));
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const int dx = x % 16 - 8, dy = y % 16 - 8;
            if (dx * dx + dy * dy > 36) sheet.setPixel(x, y, 0xFF00FF);
        }
    writePng(sheet, pathBytes(path));
}

// Message boxes are built as the window's own dialogs build them, shown
// without a modal loop, photographed and closed. Errors are kept for the
// tour to fail with.
class PhotographingDialogs : public Dialogs {
public:
    QString nextPicture;  // where the next message box is saved; empty: not saved
    std::vector<QString> messages;
    std::vector<QString> errors;

    void showMessage(QWidget* owner, const QString& title, const QString& text) override {
        messages.push_back(text);
        if (nextPicture.isEmpty()) return;
        const std::unique_ptr<QMessageBox> box = makeMessageBox(owner, false, title, text);
        box->show();
        settle(100);
        const QPixmap picture = box->grab();
        box->close();
        savePicture(picture, std::exchange(nextPicture, QString()));
    }
    void showError(QWidget*, const QString&, const QString& text) override { errors.push_back(text); }
    std::optional<std::string> openFile(QFileDialog&) override { return std::nullopt; }
    std::string selectFolder(QWidget*, const std::string&) override { return {}; }
    bool openFolder(const std::string&) override { return false; }
};

// A look of the desktop other than the default, named by CHIPSHIFT_TOUR_LOOK:
// "dark" (a dark palette, as a dark theme gives) or "150" (the scale factor
// of 1.5, which the script sets in QT_SCALE_FACTOR); its name goes into the
// pictures' names.
std::string lookSuffix() {
    const char* look = std::getenv("CHIPSHIFT_TOUR_LOOK");
    return look && *look ? std::string("-") + look : std::string();
}

void applyLook() {
    const char* look = std::getenv("CHIPSHIFT_TOUR_LOOK");
    if (!look || std::string(look) != "dark") return;
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark);
}

class Tour {
public:
    Tour(const Program& program, const QString& folder, const std::string& language)
        : program_(program),
          folder_(folder),
          prefix_(QString::fromStdString(program.name + (language.empty() ? "" : "-" + language) + lookSuffix())) {}

    void run() {
        const QString samples = folder_ + QLatin1Char('/') + prefix_ + QStringLiteral("-samples");
        const QString outputs = folder_ + QLatin1Char('/') + prefix_ + QStringLiteral("-outputs");
        makeFolder(samples);
        makeFolder(outputs);
        for (int i = 0; i < 3; ++i)
            writeSampleSheet(program_, samples + QStringLiteral("/sheet%1.png").arg(i), 60 * i);

        PhotographingDialogs dialogs;
        MainWindow window(program_, variantOf(program_), Template(executableFolder() + "moto.bmp"), dialogs);
        const test::Controls ui(window);
        centreOnScreen(window);
        window.show();
        waitUntilExposed(window);
        settle(250);
        savePicture(window.screen()->grabWindow(0), pathOf("0-screen"));

        ui.txtLoad->setText(samples + QStringLiteral("/sheet0.png"));
        ui.txtSave->setText(outputs);
        save(window, "1-file-mode");

        // The single-file run ends in its message box.
        dialogs.nextPicture = pathOf("1b-message");
        ui.btnStart->click();
        expectNoError(dialogs, "the single-file run");
        if (dialogs.messages != std::vector<QString>{QString::fromStdString(translatedWording().words({Phrase::Done}))})
            throw std::runtime_error("the single-file run did not complete: " +
                                     (dialogs.messages.empty() ? std::string("no message")
                                                               : dialogs.messages.front().toStdString()));

        ui.rbFolder->click();
        ui.txtFLoad->setText(samples);
        ui.txtFSave->setText(outputs);
        save(window, "2-folder-mode");

        // The picture of the run is taken at the pump after its first entry.
        bool taken = false;
        window.onPump = [&] {
            if (taken || !ui.lblNow->text().contains(QLatin1Char('/'))) return;
            taken = true;
            save(window, "3-batch-running");
        };
        ui.btnFolStart->click();
        window.onPump = nullptr;
        expectNoError(dialogs, "the batch run");
        if (!taken) throw std::runtime_error("the batch run converted nothing");
        save(window, "4-batch-done");

        // The preview pane in file mode, at 1x and at 2x.
        ui.rbFile->click();
        auto* pane = test::control<PreviewPane>(window, QStringLiteral("pnlPreview"));
        bool shown = false;
        const QMetaObject::Connection watching =
            QObject::connect(pane, &PreviewPane::previewShown, [&shown] { shown = true; });
        ui.txtLoad->setText(samples + QStringLiteral("/sheet0.png"));
        test::control<QPushButton>(window, QStringLiteral("btnPreview"))->click();
        QElapsedTimer clock;
        clock.start();
        while (!shown) {
            if (clock.elapsed() > 30000) throw std::runtime_error("the preview never appeared");
            settle(10);
        }
        QObject::disconnect(watching);
        if (pane->findChildren<PreviewPicture*>().size() != qsizetype(program_.outputSuffixes.size() + 1))
            throw std::runtime_error("the preview does not show the source and every output");
        settle(100);
        save(window, "5-preview-1x");
        test::control<QCheckBox>(*pane, QStringLiteral("chkPreviewZoom"))->click();
        settle(100);
        save(window, "6-preview-2x");

        // The key colour made transparent: each output over the checkerboard.
        writeKeyedSampleSheet(program_, samples + QStringLiteral("/keyed.png"));
        shown = false;
        const QMetaObject::Connection watchingKeyed =
            QObject::connect(pane, &PreviewPane::previewShown, [&shown] { shown = true; });
        test::control<QCheckBox>(*pane, QStringLiteral("chkPreviewTransparent"))->click();
        test::control<QLineEdit>(*pane, QStringLiteral("txtPreviewKeyColour"))->setText(QStringLiteral("FF00FF"));
        ui.txtLoad->setText(samples + QStringLiteral("/keyed.png"));
        pane->setSource(pathBytes(ui.txtLoad->text()));
        clock.restart();
        while (!shown || pane->shownSource() != pathBytes(samples + QStringLiteral("/keyed.png"))) {
            if (clock.elapsed() > 30000) throw std::runtime_error("the transparent preview never appeared");
            settle(10);
        }
        QObject::disconnect(watchingKeyed);
        if (!pane->findChildren<PreviewPicture*>().value(1) ||
            !pane->findChildren<PreviewPicture*>().value(1)->image().hasAlphaChannel())
            throw std::runtime_error("the preview shows no transparent pixels");
        // At 1x, scrolled to the outputs.
        test::control<QCheckBox>(*pane, QStringLiteral("chkPreviewZoom"))->click();
        settle(100);
        auto* scroller = test::control<QScrollArea>(*pane, QStringLiteral("scrPreview"));
        scroller->verticalScrollBar()->setValue(pane->findChildren<PreviewPicture*>().value(1)->y() - 24);
        settle(100);
        save(window, "7-preview-transparent");
        // The pane in folder mode: the plan of a folder with a bit of
        // everything a batch meets.
        const QString plan = folder_ + QLatin1Char('/') + prefix_ + QStringLiteral("-plan");
        writePlanFolder(plan);
        bool planned = false;
        const QMetaObject::Connection planning =
            QObject::connect(pane, &PreviewPane::planShown, [&planned] { planned = true; });
        ui.rbFolder->click();
        ui.txtFLoad->setText(plan);
        ui.txtFSave->setText(outputs);
        clock.restart();
        while (!planned) {
            if (clock.elapsed() > 30000) throw std::runtime_error("the folder's plan never appeared");
            settle(10);
        }
        QObject::disconnect(planning);
        settle(100);
        save(window, "7-folder-plan");
        window.close();
    }

private:
    void writePlanFolder(const QString& plan) const {
        makeFolder(plan);
        writeSampleSheet(program_, plan + QStringLiteral("/forest.png"), 30);
        writeSampleSheet(program_, plan + QStringLiteral("/town.png"), 90);
        test::writeBmp(test::makeImage(program_.sheetWidth, program_.sheetHeight, PixelFormat::Rgb24, {},
                                       [](int x, int y) { return test::distinctRgb(x, y, 4); }),
                       pathBytes(plan + QStringLiteral("/town.bmp")));
        writePng(test::makeImage(program_.sheetWidth / 2, program_.sheetHeight / 2, PixelFormat::Rgb24, {},
                                 [](int x, int y) { return test::distinctRgb(x, y, 5); }),
                 pathBytes(plan + QStringLiteral("/small.png")));
        // An .xyz picture whose compressed data ends at once.
        test::writeFile(pathBytes(plan + QStringLiteral("/worn.xyz")), {'X', 'Y', 'Z', '1', 16, 0, 16, 0, 0x78});
    }

    QString pathOf(const char* step) const {
        return folder_ + QLatin1Char('/') + prefix_ + QLatin1Char('-') + QString::fromLatin1(step) +
               QStringLiteral(".png");
    }

    void save(QWidget& window, const char* step) const {
        QCoreApplication::processEvents();
        savePicture(window.grab(), pathOf(step));
    }

    static void expectNoError(const PhotographingDialogs& dialogs, const char* what) {
        if (!dialogs.errors.empty())
            throw std::runtime_error(std::string(what) + " failed: " + dialogs.errors.front().toStdString());
    }

    static void waitUntilExposed(QWidget& window) {
        QElapsedTimer clock;
        clock.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
            if (clock.elapsed() > 10000) throw std::runtime_error("the window never appeared on the screen");
            settle(10);
        }
    }

    const Program& program_;
    QString folder_;
    QString prefix_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc == 3 || argc == 4 ? argv[1] : "";
    const std::string language = argc == 4 ? argv[3] : "";
    const std::vector<std::string> languages = translatedLanguages();
    if ((which != "mapforge" && which != "actorforge") ||
        (!language.empty() && std::find(languages.begin(), languages.end(), language) == languages.end())) {
        std::fputs("usage: screenshot_tour mapforge|actorforge FOLDER [en|ja]\n", stderr);
        return 64;
    }
    const Program program = which == "mapforge" ? mapForgeProgram() : actorForgeProgram();
    const QString folder = pathText(argv[2]);
    try {
        QApplication app(argc, argv);
        applyLook();
        const LanguageTexts texts(language);
        prepareApplication(program);
        Tour(program, folder, language).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshot_tour: %s\n", e.what());
        return 1;
    }
    return 0;
}
