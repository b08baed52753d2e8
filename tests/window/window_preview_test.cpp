// The preview pane with both real programs: its pictures are the files a run
// then writes, pixel for pixel; a source a run would refuse gives one line
// that says why; a stale preview never replaces a newer one; pictures are
// drawn with crisp pixels; showing the pane grows the window without moving
// anything, and hiding it gives the window back as it was.

#include "tests/window/WindowTestSupport.h"

#include "apps/actorforge/Program.h"
#include "apps/mapforge/Program.h"
#include "codec/FormatRegistry.h"
#include "codec/PngWriter.h"
#include "shell/OutputName.h"
#include "window/PreviewPane.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <future>
#include <set>

using namespace chipshift;
using namespace chipshift::test;

Q_DECLARE_METATYPE(chipshift::PixelFormat)

namespace {

// Long enough for a preview made by a sanitizer build on a busy machine;
// the tests wait for an event, never for a time.
constexpr int kPatience = 60000;

Image templateImage(PixelFormat format) {
    if (isIndexed(format))
        return makeImage(200, 150, format, rampPalette(traitsOf(format).maxPaletteEntries, 4),
                         [](int x, int y) { return std::uint32_t(x * 3 + y) % 256; });
    return makeImage(200, 150, format, {}, [](int x, int y) { return distinctRgb(x, y, 7); });
}

// A chipset without a palette, width pixels wide.
Image rgbChipset(int width) {
    return makeImage(width, 256, PixelFormat::Rgb24, {}, [](int x, int y) { return distinctRgb(x, y, 8); });
}

void writeSourceSheet(const Program& program, const std::string& path, int tag) {
    writeBmp(makeImage(program.sheetWidth, program.sheetHeight, PixelFormat::Rgb24, {},
                       [tag](int x, int y) { return distinctRgb(x, y, tag); }),
             path);
}

// A real program's window, with its own template, the test's dialogs and no
// settings.
struct PreviewFixture {
    explicit PreviewFixture(bool mapforge, PixelFormat templateFormat = PixelFormat::Rgb24)
        : program(mapforge ? mapForgeProgram() : actorForgeProgram()) {
        writeBmp(templateImage(templateFormat), dir / "moto.bmp");
        window = std::make_unique<MainWindow>(program, variantOf(program), Template(dir / "moto.bmp"), dialogs);
        pane = control<PreviewPane>(*window, "pnlPreview");
        btnPreview = control<QPushButton>(*window, "btnPreview");
    }

    // Picks the sheet through the file dialog and waits for its preview.
    void pickAndWait(const std::string& path) {
        QSignalSpy shown(pane, &PreviewPane::previewShown);
        dialogs.fileAnswers.push_back(path);
        control<QPushButton>(*window, "btnLoad")->click();
        QVERIFY(shown.wait(kPatience));
        QCOMPARE(shown.takeFirst().at(0).toString(), pathText(path));
    }

    // Shows the pane in folder mode, types the folders in and waits for the
    // plan of in.
    void planFolderAndWait(const std::string& in, const std::string& out) {
        const Controls ui(*window);
        QSignalSpy planned(pane, &PreviewPane::planShown);
        ui.rbFolder->click();
        btnPreview->click();
        typePath(ui.txtFLoad, in);
        typePath(ui.txtFSave, out);
        QVERIFY(planned.wait(kPatience));
        QCOMPARE(planned.last().at(0).toString(), pathText(in));
    }

    QString status() const { return control<QLabel>(*pane, "lblPreviewStatus")->text(); }
    QList<PreviewPicture*> pictures() const { return pane->findChildren<PreviewPicture*>(); }
    QStringList captions() const {
        QStringList texts;
        for (const QLabel* label : pane->findChildren<QLabel*>("lblPreviewCaption")) texts << label->text();
        return texts;
    }

    TempDir dir;
    Program program;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    PreviewPane* pane;
    QPushButton* btnPreview;
};

// Holds the worker's result for path back on the worker's thread until
// released, so that a newer request can be made while it is finished but not
// yet handed over.
class HeldHandOver {
public:
    HeldHandOver(PreviewPane& pane, const std::string& path) {
        std::shared_future<void> released = release_.get_future().share();
        pane.worker().beforeHandOver = [this, path, released](const std::string& handedOver) {
            if (handedOver != path) return;
            held_.set_value();
            released.wait();
        };
    }
    void waitUntilHeld() { held_.get_future().wait(); }
    void release() { release_.set_value(); }

private:
    std::promise<void> held_, release_;
};

}  // namespace

class WindowPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreTheFilesARunWrites_data() {
        QTest::addColumn<bool>("mapforge");
        QTest::addColumn<PixelFormat>("templateFormat");
        QTest::addColumn<QString>("outputFormat");
        QTest::newRow("mapforge 24-bit") << true << PixelFormat::Rgb24 << "24ビット";
        QTest::newRow("mapforge 8-bit") << true << PixelFormat::Indexed8 << "8ビット パレット";
        QTest::newRow("actorforge 24-bit") << false << PixelFormat::Rgb24 << "24ビット";
        QTest::newRow("actorforge 8-bit") << false << PixelFormat::Indexed8 << "8ビット パレット";
    }
    void picturesAreTheFilesARunWrites() {
        QFETCH(bool, mapforge);
        QFETCH(PixelFormat, templateFormat);
        QFETCH(QString, outputFormat);
        PreviewFixture f(mapforge, templateFormat);
        const Controls ui(*f.window);
        const std::string source = f.dir / "town.bmp", target = f.dir / "out";
        writeSourceSheet(f.program, source, 2);
        std::filesystem::create_directory(target);
        ui.txtSave->setText(pathText(target));
        f.btnPreview->click();
        f.pickAndWait(source);

        // Nothing is written before the start button is pressed.
        QVERIFY(std::filesystem::is_empty(target));
        const QList<PreviewPicture*> pictures = f.pictures();
        const QStringList captions = f.captions();
        QCOMPARE(pictures.size(), qsizetype(f.program.outputSuffixes.size() + 1));
        QCOMPARE(captions.size(), pictures.size());
        QCOMPARE(captions[0], QStringLiteral("変換元: town.bmp  %1 x 256  24ビット").arg(f.program.sheetWidth));

        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, originalWords({Phrase::Done}));

        // The files, in the order the run writes them, each equal to its picture.
        std::set<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(target)) written.insert(entry.path().string());
        QCOMPARE(written.size(), f.program.outputSuffixes.size());
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const std::string path =
                i == 0 ? source : outputName(target, source, f.program.outputSuffixes[std::size_t(i - 1)]);
            QCOMPARE(pictures[i]->fileName(), pathText(std::filesystem::path(path).filename().string()));
            Image file;
            loadByExtension(file, path);
            const QImage& shown = pictures[i]->image();
            QCOMPARE(shown.size(), QSize(file.width(), file.height()));
            if (i > 0)
                QCOMPARE(captions[i], QStringLiteral("%1  %2 x %3  %4")
                                          .arg(pictures[i]->fileName())
                                          .arg(file.width())
                                          .arg(file.height())
                                          .arg(outputFormat));
            for (int y = 0; y < file.height(); ++y)
                for (int x = 0; x < file.width(); ++x) {
                    const Color c = file.colorAt(x, y);
                    if (shown.pixel(x, y) != qRgb(c.r, c.g, c.b))
                        QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(pictures[i]->fileName()).arg(x).arg(y)));
                }
        }
    }

    void aRefusedSourceGivesOneLineThatSaysWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");  // 0: no file
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");  // what pressing start shows
        QTest::newRow("missing") << "none.png" << 0 << "ファイルがありません: %1" << originalWords({Phrase::NoFile});
        QTest::newRow("wrong size") << "narrow.bmp" << 479 << "サイズが違います: 479 x 256 (480 x 256 の画像が必要です)"
                                    << originalWords({Phrase::WrongSize});
    }
    void aRefusedSourceGivesOneLineThatSaysWhy() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(QString, line);
        QFETCH(QString, message);
        PreviewFixture f(true);
        const Controls ui(*f.window);
        const std::string source = f.dir / name.toStdString();
        if (width) writeBmp(makeImage(width, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }), source);
        ui.txtSave->setText(pathText(f.dir.path()));
        f.btnPreview->click();
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        typePath(ui.txtLoad, source);
        QTest::keyClick(ui.txtLoad, Qt::Key_Return);
        QVERIFY(shown.wait(kPatience));

        QCOMPARE(f.status(), line.contains("%1") ? line.arg(pathText(source)) : line);
        QVERIFY(f.pictures().isEmpty());
        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, message);
        QVERIFY(f.dialogs.errors.empty());
    }

    // The check box applies to the preview and to the runs alike: each
    // picture shows the files' transparent pixels transparent (over a
    // checkerboard), and the files are what the pictures show.
    void transparentPixelsAreTheFilesARunWrites_data() {
        QTest::addColumn<bool>("mapforge");
        QTest::addColumn<PixelFormat>("templateFormat");
        QTest::newRow("mapforge 24-bit") << true << PixelFormat::Rgb24;
        QTest::newRow("mapforge 8-bit") << true << PixelFormat::Indexed8;
        QTest::newRow("actorforge 24-bit") << false << PixelFormat::Rgb24;
        QTest::newRow("actorforge 8-bit") << false << PixelFormat::Indexed8;
    }
    void transparentPixelsAreTheFilesARunWrites() {
        QFETCH(bool, mapforge);
        QFETCH(PixelFormat, templateFormat);
        PreviewFixture f(mapforge, templateFormat);
        const Palette palette = rampPalette(256, 4);
        // Template pixels never use entry 0, where the key pixels go.
        if (isIndexed(templateFormat))
            writeBmp(makeImage(200, 150, PixelFormat::Indexed8, palette,
                               [](int x, int y) { return 1 + std::uint32_t(x * 3 + y) % 255; }),
                     f.dir / "moto.bmp");
        const Controls ui(*f.window);
        const std::string source = f.dir / "town.bmp", target = f.dir / "out";
        writeBmp(makeImage(f.program.sheetWidth, f.program.sheetHeight, PixelFormat::Indexed8, palette,
                           [](int x, int y) { return std::uint32_t(x * 7 + y * 3) % 16; }),
                 source);
        std::filesystem::create_directory(target);
        ui.txtSave->setText(pathText(target));
        f.btnPreview->click();
        control<QCheckBox>(*f.pane, "chkPreviewTransparent")->click();
        f.pickAndWait(source);

        const QList<PreviewPicture*> pictures = f.pictures();
        const QStringList captions = f.captions();
        QCOMPARE(pictures.size(), qsizetype(f.program.outputSuffixes.size() + 1));
        QVERIFY(pictures[0]->image().hasAlphaChannel());
        QCOMPARE(qAlpha(pictures[0]->image().pixel(0, 0)), 0);  // index 0
        QCOMPARE(qAlpha(pictures[0]->image().pixel(1, 0)), 255);
        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, originalWords({Phrase::Done}));

        int transparentOutputs = 0;
        for (qsizetype i = 1; i < pictures.size(); ++i) {
            const std::string path = outputName(target, source, f.program.outputSuffixes[std::size_t(i - 1)]);
            const QImage file = QImage(pathText(path)).convertToFormat(QImage::Format_ARGB32);
            const QImage& shown = pictures[i]->image();
            QCOMPARE(shown.size(), file.size());
            const bool transparent = shown.hasAlphaChannel();
            transparentOutputs += transparent;
            QCOMPARE(captions[i].endsWith(QStringLiteral("、透過あり")), transparent);
            for (int y = 0; y < file.height(); ++y)
                for (int x = 0; x < file.width(); ++x)
                    if (shown.pixel(x, y) != file.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(pictures[i]->fileName()).arg(x).arg(y)));
        }
        QVERIFY(transparentOutputs > 0);
        // A transparent pixel shows the checkerboard of the pane behind it.
        const QImage drawn = pictures[0]->grab().toImage();
        const QPoint first = pictures[0]->pictureRect().topLeft();
        QCOMPARE(drawn.pixelColor(first), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(drawn.pixelColor(first + QPoint(11, 1)), QColor(0xCC, 0xCC, 0xCC));  // (11, 1) is index 0 too

        // With the pane hidden the box still applies to the runs.
        f.btnPreview->click();
        QVERIFY(f.pane->isHidden());
        std::filesystem::remove_all(target);
        std::filesystem::create_directory(target);
        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(2));
        const QImage sheet(pathText(outputName(target, source, f.program.outputSuffixes[0])));
        QVERIFY(sheet.hasAlphaChannel());
    }

    void aKeyColourThatIsNoColourIsSaidAndNothingRuns() {
        PreviewFixture f(true);
        const Controls ui(*f.window);
        const std::string source = f.dir / "town.bmp";
        writeSourceSheet(f.program, source, 2);
        ui.txtSave->setText(pathText(f.dir.path()));
        setFieldPath(ui.txtLoad, source);
        f.btnPreview->click();
        control<QCheckBox>(*f.pane, "chkPreviewTransparent")->click();
        auto* colour = control<QLineEdit>(*f.pane, "txtPreviewKeyColour");
        colour->setText(QStringLiteral("12"));
        const QString said = f.pane->badKeyColourText();
        QVERIFY(said.endsWith(QStringLiteral(": 12")));
        QCOMPARE(f.status(), said);
        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, said);
        QVERIFY(!std::filesystem::exists(outputName(f.dir.path(), source, ".png")));
        // A 24-bit sheet with the box checked and no colour named is refused
        // by the preview as by the run, in the run's words.
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        colour->clear();
        QVERIFY(shown.wait(kPatience));
        QVERIFY(f.status().startsWith(pathText(source) + QStringLiteral(": a picture without a palette")));
    }

    void aStalePreviewNeverReplacesANewerOne() {
        PreviewFixture f(false);
        const Controls ui(*f.window);
        const std::string first = f.dir / "first.bmp", second = f.dir / "second.bmp";
        writeSourceSheet(f.program, first, 3);
        writeSourceSheet(f.program, second, 4);
        // The first preview is finished but held back on the worker's thread
        // until the second has been asked for.
        HeldHandOver hold(*f.pane, first);
        f.btnPreview->click();
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        typePath(ui.txtLoad, first);
        QTest::keyClick(ui.txtLoad, Qt::Key_Return);
        hold.waitUntilHeld();
        typePath(ui.txtLoad, second);
        QTest::keyClick(ui.txtLoad, Qt::Key_Return);
        hold.release();

        QVERIFY(shown.wait(kPatience));
        // The first result reached the window's thread before the second
        // and was dropped there.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].at(0).toString(), pathText(second));
        QVERIFY(f.status().startsWith(QStringLiteral("second.bmp")));
        const QImage& picture = f.pictures().value(0)->image();
        QCOMPARE(picture.pixel(5, 6), qRgb(0, 0, 0) | distinctRgb(5, 6, 4));
    }

    void typingPreviewsOnlyThePathTypedLast() {
        PreviewFixture f(true);
        const Controls ui(*f.window);
        const std::string sheet = f.dir / "town.bmp";
        writeSourceSheet(f.program, sheet, 5);
        f.btnPreview->click();
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        // Each keystroke a new text; only a pause in typing asks for a preview.
        for (std::size_t n = 1; n <= sheet.size(); ++n) ui.txtLoad->setText(pathText(sheet.substr(0, n)));
        QVERIFY(shown.wait(kPatience));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].at(0).toString(), pathText(sheet));
    }

    void aDroppedSheetIsPreviewedAgainWhenTheTemplateChanges() {
        PreviewFixture f(true);
        const std::string sheet = f.dir / "town.bmp";
        writeSourceSheet(f.program, sheet, 7);
        f.btnPreview->click();
        f.window->show();
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        drop(pathText(sheet), control<QPushButton>(*f.window, "btnClose"));
        QVERIFY(shown.wait(kPatience));
        QVERIFY(f.captions().value(1).endsWith(QStringLiteral("24ビット")));

        // A new template put in place (written beside it and renamed over,
        // as a careful editor saves) gives new outputs without the user
        // asking: here an 8-bit one, so 8-bit outputs.
        writeBmp(templateImage(PixelFormat::Indexed8), f.dir / "new.bmp");
        std::filesystem::rename(f.dir / "new.bmp", f.dir / "moto.bmp");
        QVERIFY(shown.wait(kPatience));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].at(0).toString(), pathText(sheet));
        QVERIFY2(f.captions().value(1).endsWith(QStringLiteral("8ビット パレット")), qPrintable(f.status()));
    }

    // A template put at a place of the lookup before the one in use, in
    // folders that did not exist yet (mkdir -p ~/.config/chipshift, then
    // cp): the preview follows it, as the next run would.
    void aTemplateMadeAtAnEarlierPlaceIsFollowed() {
        TempDir dir;
        const Program program = mapForgeProgram();
        writeBmp(templateImage(PixelFormat::Rgb24), dir / "moto.bmp");
        const std::string early = dir / "config/chipshift/moto.bmp";
        FakeDialogs dialogs;
        MainWindow window(program, variantOf(program), Template(std::vector<std::string>{early, dir / "moto.bmp"}),
                          dialogs);
        auto* pane = control<PreviewPane>(window, "pnlPreview");
        writeSourceSheet(program, dir / "town.bmp", 3);
        control<QPushButton>(window, "btnPreview")->click();
        QSignalSpy shown(pane, &PreviewPane::previewShown);
        window.openSheet(dir / "town.bmp");
        QVERIFY(shown.wait(kPatience));
        const auto outputCaption = [&] { return pane->findChildren<QLabel*>("lblPreviewCaption").value(1)->text(); };
        QVERIFY(outputCaption().endsWith(QStringLiteral("24ビット")));

        std::filesystem::create_directories(dir / "config/chipshift");
        writeBmp(templateImage(PixelFormat::Indexed8), early);
        QVERIFY(shown.wait(kPatience));
        QVERIFY2(outputCaption().endsWith(QStringLiteral("8ビット パレット")), qPrintable(outputCaption()));
        QCOMPARE(control<QLabel>(*pane, "lblPreviewTemplate")->text(),
                 QStringLiteral("テンプレート: %1").arg(pathText(early)));
    }

    // Where the target field names a folder, the pane says what a run into
    // it would say instead of promising files it would not write.
    void thePreviewRefusesWhereTheRunWould() {
        PreviewFixture f(true);
        const Controls ui(*f.window);
        const std::string source = f.dir / "town.png";
        writePng(makeImage(480, 256, PixelFormat::Rgb24, {}, [](int x, int y) { return distinctRgb(x, y, 2); }),
                 source);
        std::filesystem::create_directory(f.dir / "out");
        ui.txtSave->setText(pathText(f.dir.path()));
        f.btnPreview->click();
        f.pickAndWait(source);
        const QString refusal = originalWords({Phrase::WouldReplaceSource, {source}});
        QCOMPARE(f.status(), refusal);
        QVERIFY(f.pictures().isEmpty());
        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, refusal);

        // Another target folder: the outputs.
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        typePath(ui.txtSave, f.dir / "out");
        QVERIFY(shown.wait(kPatience));
        QCOMPARE(f.pictures().size(), qsizetype(f.program.outputSuffixes.size() + 1));
    }

    // A line longer than the pane is wide wraps, clear of the zoom box.
    void aLongLineWraps() {
        PreviewFixture f(true);
        const Controls ui(*f.window);
        std::string missing = f.dir.path();
        for (int i = 0; i < 6; ++i) missing += "/" + std::string(30, char('a' + i));
        missing += "/town.png";
        f.window->show();
        f.btnPreview->click();
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        typePath(ui.txtLoad, missing);
        QTest::keyClick(ui.txtLoad, Qt::Key_Return);
        QVERIFY(shown.wait(kPatience));
        auto* status = control<QLabel>(*f.pane, "lblPreviewStatus");
        auto* zoom = control<QCheckBox>(*f.pane, "chkPreviewZoom");
        QCOMPARE(status->text(), QStringLiteral("ファイルがありません: %1").arg(pathText(missing)));
        QVERIFY(status->wordWrap());
        const int lineHeight = status->fontMetrics().height();
        QTRY_VERIFY_WITH_TIMEOUT(status->height() >= 2 * lineHeight, kPatience);
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
        QVERIFY(!status->geometry().intersects(zoom->geometry()));
        QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) > status->width());
    }

    // Folder mode: what the batch would do with the folder now, and then
    // does. Nothing is written by the plan.
    void theFolderPlanIsWhatTheRunDoes() {
        PreviewFixture f(true);
        const Controls ui(*f.window);
        const std::string in = f.dir / "in", out = f.dir / "out";
        std::filesystem::create_directory(in);
        std::filesystem::create_directory(out);
        writePng(rgbChipset(480), in + "/field.png");
        writePng(rgbChipset(480), in + "/town.png");
        writeBmp(rgbChipset(480), in + "/town.bmp");
        writeBmp(rgbChipset(300), in + "/narrow.bmp");
        writeFile(in + "/worn.xyz", {'X', 'Y', 'Z', '1', 1, 0, 1, 0, 0x78});
        f.planFolderAndWait(in, out);
        if (QTest::currentTestFailed()) return;

        QVERIFY(std::filesystem::is_empty(out));
        QCOMPARE(f.status(), QStringLiteral("5 個のうち 2 個を変換し 2 個を飛ばしたあと、エラーで止まります (残り 1 個)"));
        auto* list = control<QListWidget>(*f.pane, "lstPreviewPlan");
        QVERIFY(!list->isHidden());
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("narrow.bmp: サイズが違います: 300 x 256 (480 x 256 の画像が必要です)"));
        QCOMPARE(lines[1], originalWords({Phrase::WouldReplaceEarlierOutputs, {"town.bmp", "town.png"}}));
        QVERIFY2(lines[2].startsWith(QStringLiteral("ここで変換が止まります: ")), qPrintable(lines[2]));

        // The run: the same entry passed over, the same error at the end.
        ui.btnFolStart->click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text,
                 originalWords({Phrase::WouldReplaceEarlierOutputs, {in + "/town.bmp", in + "/town.png"}}));
        QCOMPARE(f.dialogs.errors.size(), std::size_t(1));
        QCOMPARE(QStringLiteral("ここで変換が止まります: ") + f.dialogs.errors[0].text, lines[2]);
        std::size_t written = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out)) ++written;
        QCOMPARE(written, 2 * f.program.outputSuffixes.size());
    }

    // With the key colour made transparent, the plan passes over the sheets
    // the run would refuse, and is made again when the box is checked.
    void theFolderPlanPassesOverWhatTheKeyColourRefuses() {
        PreviewFixture f(true);
        const std::string in = f.dir / "in", out = f.dir / "out";
        std::filesystem::create_directory(in);
        std::filesystem::create_directory(out);
        // No palette: its first entry, the key colour by default, is not there.
        writePng(rgbChipset(480), in + "/field.png");
        control<QLineEdit>(*f.pane, "txtPreviewKeyColour")->clear();
        f.planFolderAndWait(in, out);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f.status(), QStringLiteral("1 個のうち 1 個を変換し 0 個を飛ばします (変換開始を押すまで何も書き出しません)"));

        QSignalSpy planned(f.pane, &PreviewPane::planShown);
        control<QCheckBox>(*f.pane, "chkPreviewTransparent")->click();
        QVERIFY(planned.wait(kPatience));
        QCOMPARE(f.status(), QStringLiteral("1 個のうち 0 個を変換し 1 個を飛ばします (変換開始を押すまで何も書き出しません)"));
        auto* list = control<QListWidget>(*f.pane, "lstPreviewPlan");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("field.png: ") + originalWords({Phrase::PassedOverKeyNeedsColour}));
        QVERIFY(std::filesystem::is_empty(out));
    }

    // A plan made stale by an edit of the folder fields is never shown.
    void aPlanForFieldsNoLongerThereIsDropped() {
        PreviewFixture f(false);
        const Controls ui(*f.window);
        const std::string first = f.dir / "first", second = f.dir / "second";
        std::filesystem::create_directory(first);
        std::filesystem::create_directory(second);
        writeSourceSheet(f.program, second + "/hero.bmp", 1);
        HeldHandOver hold(*f.pane, first);
        ui.rbFolder->click();
        typePath(ui.txtFSave, f.dir.path());
        f.btnPreview->click();
        QSignalSpy planned(f.pane, &PreviewPane::planShown);
        typePath(ui.txtFLoad, first);
        QTest::keyClick(ui.txtFLoad, Qt::Key_Return);
        hold.waitUntilHeld();
        typePath(ui.txtFLoad, second);
        hold.release();
        QVERIFY(planned.wait(kPatience));
        QCOMPARE(planned.size(), 1);
        QCOMPARE(planned[0].at(0).toString(), pathText(second));
        QCOMPARE(f.status(), QStringLiteral("1 個のうち 1 個を変換し 0 個を飛ばします (変換開始を押すまで何も書き出しません)"));
    }

    void picturesAreDrawnWithCrispPixels() {
        PreviewFixture f(false);
        const std::string sheet = f.dir / "hero.bmp";
        writeSourceSheet(f.program, sheet, 6);
        f.btnPreview->click();
        f.pickAndWait(sheet);
        control<QCheckBox>(*f.pane, "chkPreviewZoom")->click();
        QCOMPARE(f.pane->zoom(), 2);
        PreviewPicture* source = f.pictures().value(0);
        QCOMPARE(source->size(), QSize(2 * 288 + 2, 2 * 256 + 2));
        const QImage drawn = source->grab().toImage();
        // Every pixel a 2 x 2 block of exactly its colour, inside the frame.
        for (const QPoint p : {QPoint(0, 0), QPoint(17, 3), QPoint(287, 255), QPoint(100, 200)})
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    QCOMPARE(drawn.pixel(1 + 2 * p.x() + dx, 1 + 2 * p.y() + dy) | 0xFF000000,
                             source->image().pixel(p) | 0xFF000000);
    }

    void showingThePaneGrowsTheWindowAndHidingGivesItBack_data() { addBothPrograms(); }
    void showingThePaneGrowsTheWindowAndHidingGivesItBack() {
        QFETCH(WindowVariant, variant);
        PreviewFixture f(variant == WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls ui(w);
        auto* btnOpenTarget = control<QPushButton>(w, "btnOpenTarget");
        w.show();
        QVERIFY(f.pane->isHidden());
        QCOMPARE(w.size(), QSize(632, 215));

        // The new buttons lie in the free space of the window as it was:
        // inside it, over no other control, between the credits and start.
        for (QPushButton* added : {f.btnPreview, btnOpenTarget}) {
            QVERIFY(QRect(0, 0, 632, 215).contains(added->geometry()));
            for (QWidget* other : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != added && other != f.pane && other != ui.od && !other->isWindow())
                    QVERIFY2(!other->geometry().intersects(added->geometry()), qPrintable(other->objectName()));
        }
        QCOMPARE(f.btnPreview->text(), QStringLiteral("プレビュー(&P)"));
        QCOMPARE(btnOpenTarget->text(), QStringLiteral("結果を開く(&O)"));
        QVERIFY(!btnOpenTarget->isEnabled());
        // Last in the tab order.
        QCOMPARE(ui.btnCancel->nextInFocusChain(), f.btnPreview);
        QCOMPARE(f.btnPreview->nextInFocusChain(), btnOpenTarget);

        const QRect placed = ui.gbFolder->geometry();
        f.btnPreview->click();
        QVERIFY(f.btnPreview->isChecked());
        QVERIFY(f.pane->isVisible());
        QCOMPARE(w.size(), QSize(632, 215 + PreviewPane::kHeight));
        QCOMPARE(f.pane->geometry(), QRect(0, 215, 632, PreviewPane::kHeight));
        QCOMPARE(ui.gbFolder->geometry(), placed);
        if (variant == WindowVariant::MapForge) QCOMPARE(w.maximumSize(), w.size());
        // Empty source field: the pane says what it is for.
        QTRY_VERIFY_WITH_TIMEOUT(!f.status().isEmpty(), kPatience);
        // Folder mode with an empty source folder: the pane says what it is for.
        ui.rbFolder->click();
        QCOMPARE(f.status(), QStringLiteral("変換元のフォルダを選ぶと、変換の予定をここに表示します"));

        f.btnPreview->click();
        QVERIFY(!f.btnPreview->isChecked());
        QVERIFY(f.pane->isHidden());
        QCOMPARE(w.size(), QSize(632, 215));
        if (variant == WindowVariant::MapForge) QCOMPARE(w.maximumSize(), QSize(632, 215));
    }

    void openWithShowsTheSheetInFileMode() {
        PreviewFixture f(true);
        const Controls ui(*f.window);
        const std::string sheet = f.dir / "town.bmp";
        writeSourceSheet(f.program, sheet, 1);
        ui.rbFolder->click();
        QSignalSpy shown(f.pane, &PreviewPane::previewShown);
        f.window->openSheet(sheet);
        QVERIFY(ui.rbFile->isChecked());
        QVERIFY(ui.txtLoad->isEnabled());
        QCOMPARE(ui.txtLoad->text(), pathText(sheet));
        QVERIFY(f.btnPreview->isChecked());
        QVERIFY(shown.wait(kPatience));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].at(0).toString(), pathText(sheet));
        QCOMPARE(f.pictures().size(), qsizetype(f.program.outputSuffixes.size() + 1));
    }
};

QTEST_MAIN(WindowPreviewTest)
#include "window_preview_test.moc"
