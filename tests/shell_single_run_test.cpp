// The single-file run: its checks in their order, its messages, and the
// protection of the source file.
#include "charchip/CharChipConverter.h"
#include "codec/ImageError.h"
#include "codec/PngWriter.h"
#include "mapchip/MapChipConverter.h"
#include "shell/FileOutput.h"
#include "shell/OutputName.h"
#include "shell/SingleFileRun.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/RecordingInterface.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::RecordingInterface;
using test::TempDir;

// Source paths the fake converter was given. This is shared across tests, so refusals are checked
// by finding it still empty.
std::vector<std::string> converted;
// Suffixes the fake writes and that fakeMapforge copies at the time it is called. One test widens
// the list and sets it back.
std::vector<std::string> suffixes = {".png"};

// Ignores the pictures. The sink must be a FileOutput, or the reference cast throws. It records
// the source and writes a one-byte file under each output name.
void recordingConvert(const Image&, Image&, Image&, const Template&, OutputSink& out) {
    const FileOutput& file = dynamic_cast<const FileOutput&>(out);
    converted.push_back(file.sourcePath());
    for (const std::string& suffix : suffixes)
        test::writeFile(outputName(file.targetFolder(), file.sourcePath(), suffix), {1});
}

Program fakeMapforge() {
    Program p;
    p.name = "fake";
    p.sheetWidth = 480;
    p.sheetHeight = 256;
    p.convertSheet = &recordingConvert;
    p.outputSuffixes = suffixes;
    return p;
}

Image sheet(int w, int h) {
    return test::makeImage(w, h, PixelFormat::Rgb24, {}, [](int x, int y) { return test::distinctRgb(x, y, 1); });
}

// fs::is_empty throws if the folder does not exist.
bool isEmptyFolder(const std::string& path) { return fs::is_empty(path); }

TEST(SingleFileRun, ChecksInTheirOrderWithOneMessageEach) {
    TempDir dir;
    const std::string out = dir / "out";
    fs::create_directory(out);
    test::writeBmp(sheet(480, 256), dir / "good.bmp");
    test::writeBmp(sheet(480, 256), dir / "upper.BMP");
    test::writeBmp(sheet(479, 256), dir / "narrow.bmp");
    // 479 and 257 are each one off the sheet's 480 x 256 in a single direction.
    test::writeBmp(sheet(480, 257), dir / "tall.bmp");
    // A sound bitmap wider than images may be: a sheet of the wrong size.
    test::BmpBuilder huge;
    huge.width = 5000;
    huge.height = 2;
    // Two rows of 15000 bytes each.
    huge.pixelData.assign(2 * 15000, 0x40);
    test::writeFile(dir / "huge.bmp", huge.bytes());
    struct Case {
        std::string source, target;
        const char* message;
    };
    // The order of checks: a missing source, or a folder given as the source, is reported before
    // the target is looked at. A good source with an empty target gives NoFolder.
    const Case cases[] = {
        {"", "", "NoFile"},
        {out, out, "NoFile"},  // a folder is not a file
        {dir / "missing.bmp", "", "NoFile"},
        {dir / "good.bmp", dir / "missing", "NoFolder"},
        {dir / "good.bmp", "", "NoFolder"},
        {dir / "upper.BMP", out, "WrongSize"},
        {dir / "narrow.bmp", out, "WrongSize"},
        {dir / "tall.bmp", out, "WrongSize"},
        {dir / "huge.bmp", out, "WrongSize"},
    };
    for (const Case& c : cases) {
        RecordingInterface ui;
        // moto.bmp is never created. Every refusal must come before the template is read, which
        // would otherwise raise an error.
        EXPECT_EQ(runSingleFile(fakeMapforge(), Template(dir / "moto.bmp"), ui, c.source, c.target),
                  RunOutcome::Refused)
            << c.source;
        // Each refusal leaves exactly one message and nothing else.
        EXPECT_EQ(ui.log, std::vector<std::string>{std::string("message ") + c.message}) << c.source;
    }
    EXPECT_TRUE(converted.empty());
    EXPECT_TRUE(isEmptyFolder(out));

    RecordingInterface ui;
    // A trailing slash on the target is accepted. The fake writes good.png there and the run
    // reports Done.
    EXPECT_EQ(runSingleFile(fakeMapforge(), Template(dir / "moto.bmp"), ui, dir / "good.bmp", out + "/"),
              RunOutcome::Completed);
    EXPECT_EQ(ui.log, std::vector<std::string>{"message Done"});
    EXPECT_TRUE(test::fileExists(out + "/good.png"));
}

TEST(SingleFileRun, AMissingTemplateIsAnErrorWithNothingWritten) {
    TempDir dir;
    fs::create_directory(dir / "out");
    test::writeBmp(sheet(480, 256), dir / "town.bmp");
    Program mapforge = fakeMapforge();
    // The real converter reads the template, so the missing moto.bmp is now reached.
    mapforge.convertSheet = &mapchip::convertSheet;
    mapforge.outputSuffixes = suffixList(mapchip::kOutputSuffixes);
    RecordingInterface ui;
    try {
        runSingleFile(mapforge, Template(dir / "moto.bmp"), ui, dir / "town.bmp", dir / "out");
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        // The error text must name the template's path.
        EXPECT_NE(std::string(e.what()).find(dir / "moto.bmp"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(ui.log.empty());
    EXPECT_TRUE(isEmptyFolder(dir / "out"));
}

TEST(SingleFileRun, ASheetIsNeverConvertedIntoItsOwnFolderOverItself) {
    TempDir dir;
    writePng(sheet(480, 256), dir / "town.png");
    // The source bytes are kept to show that the refused run left the file as it was.
    const auto before = test::readFile(dir / "town.png");
    RecordingInterface ui;
    // The same folder, spelled differently, is still the same file.
    EXPECT_EQ(runSingleFile(fakeMapforge(), Template(dir / "moto.bmp"), ui, dir / "town.png", dir / "./"),
              RunOutcome::Refused);
    EXPECT_EQ(ui.log, std::vector<std::string>{"message WouldReplaceSource " + dir / "town.png"});
    EXPECT_EQ(test::readFile(dir / "town.png"), before);
    // No output or leftover file joins the source in its folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SingleFileRun, AnOutputNameTooLongForTheFileSystemWritesNothing) {
    TempDir dir;
    const std::string out = dir / "out";
    fs::create_directory(out);
    suffixes = {".png", "_Auto00.png"};
    // Emptied so the final check sees only this test's runs.
    converted.clear();
    // A base name that fits with ".png" but not with "_Auto00.png" (255 bytes).
    const std::string longBase(245, 'n');
    test::writeBmp(sheet(480, 256), dir / (longBase + ".bmp"));
    test::writeBmp(sheet(480, 256), dir / "x.bmp");
    // A target folder whose text leaves room for "x.png" (and the hidden
    // name it is first written under) but not for "x_Auto00.png".
    std::string deep = out;
    while (outputName(deep, "x", "_Auto00.png").size() + 9 <= PATH_MAX) deep += "/.";
    ASSERT_LE(outputName(deep, "x", ".png").size() + 9, std::size_t(PATH_MAX));
    struct Case {
        std::string source, target, failing;
    };
    const Case cases[] = {
        {dir / (longBase + ".bmp"), out, out + "/" + longBase + "_Auto00.png"},
        {dir / "x.bmp", deep, deep + "/x_Auto00.png"},
    };
    for (const Case& c : cases) {
        RecordingInterface ui;
        try {
            runSingleFile(fakeMapforge(), Template(dir / "moto.bmp"), ui, c.source, c.target);
            ADD_FAILURE() << "no error for " << c.failing;
        } catch (const ImageError& e) {
            // The failing path is the one with the longer suffix, followed by the system's reason.
            EXPECT_EQ(std::string(e.what()), c.failing + ": cannot create the file (File name too long)");
        }
        EXPECT_TRUE(ui.log.empty());
    }
    // The fake never ran, so every output name was checked before converting.
    EXPECT_TRUE(converted.empty());
    // Even the ".png" output that would fit was not written.
    EXPECT_TRUE(isEmptyFolder(out));
    // Restored so later tests get a single suffix again.
    suffixes = {".png"};
}

// A sheet as ".xyz" converts exactly as the same sheet as an 8-bit bitmap:
// every output of both programs the same bytes, on a 24-bit template and on
// an 8-bit one.
TEST(SingleFileRun, AnXyzSheetGivesTheOutputsOfItsEightBitBitmapTwin) {
    const Program programs[] = {
        {"mapforge", "", mapchip::kSheetWidth, mapchip::kSheetHeight, &mapchip::convertSheet,
         suffixList(mapchip::kOutputSuffixes), false},
        {"actorforge", "", charchip::kSheetWidth, charchip::kSheetHeight, &charchip::convertSheet,
         suffixList(charchip::kOutputSuffixes), true},
    };
    TempDir dir;
    // A plain white 24-bit template, and an 8-bit one with varied indices, each 256 x 256.
    test::writeBmp(test::makeImage(256, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0xFFFFFFu; }),
                   dir / "t24.bmp");
    test::writeBmp(test::makeImage(256, 256, PixelFormat::Indexed8, test::rampPalette(256, 5),
                                   [](int x, int y) { return std::uint32_t(x * 7 + y) & 0xFF; }),
                   dir / "t8.bmp");
    for (const Program& program : programs) {
        // An 8-bit indexed sheet of the program's size whose index changes every 3 columns and 5
        // rows.
        const Image sheet = test::makeImage(program.sheetWidth, program.sheetHeight, PixelFormat::Indexed8,
                                            test::rampPalette(256, 3),
                                            [](int x, int y) { return std::uint32_t(x / 3 * 17 + y / 5 * 29) & 0xFF; });
        fs::create_directories(dir / "in");
        test::writeBmp(sheet, dir / "in/sheet.bmp");
        test::writeXyz(sheet, dir / "in/sheet.xyz");
        for (const char* templ : {"t24.bmp", "t8.bmp"}) {
            SCOPED_TRACE(program.name + " on " + templ);
            for (const char* out : {"out-bmp", "out-xyz"}) {
                // Cleared for each template, so files from the previous run are never compared.
                fs::remove_all(dir / out);
                fs::create_directory(dir / out);
            }
            RecordingInterface ui;
            ASSERT_EQ(runSingleFile(program, Template(dir / templ), ui, dir / "in/sheet.bmp", dir / "out-bmp"),
                      RunOutcome::Completed);
            ASSERT_EQ(runSingleFile(program, Template(dir / templ), ui, dir / "in/sheet.xyz", dir / "out-xyz"),
                      RunOutcome::Completed);
            for (const std::string& suffix : program.outputSuffixes) {
                const auto fromBmp = test::readFile(dir / ("out-bmp/sheet" + suffix));
                // The bitmap run must have written something, so a match cannot come from two
                // empty reads.
                ASSERT_FALSE(fromBmp.empty()) << suffix;
                EXPECT_TRUE(fromBmp == test::readFile(dir / ("out-xyz/sheet" + suffix))) << suffix;
            }
            // The xyz output folder holds exactly one file per suffix and nothing else.
            EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out-xyz"), fs::directory_iterator()),
                      static_cast<std::ptrdiff_t>(program.outputSuffixes.size()));
        }
    }
}

}  // namespace
}  // namespace chipshift
