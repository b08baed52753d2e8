// The preview made in memory: every refusal a run would meet becomes a
// status with what the pane needs to say why, and a sheet that a run would
// convert gives the source and each output under the run's file names, in
// the run's order, holding what the converter handed over.

#include "charchip/CharChipConverter.h"
#include "codec/PngWriter.h"
#include "codec/Template.h"
#include "mapchip/MapChipConverter.h"
#include "shell/SheetPreview.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/MemoryOutput.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace chipshift {
namespace {

using Status = SheetPreview::Status;
using test::TempDir;

Program mapchipProgram() {
    Program p;
    p.name = "mapforge";
    p.sheetWidth = mapchip::kSheetWidth;
    p.sheetHeight = mapchip::kSheetHeight;
    p.convertSheet = &mapchip::convertSheet;
    p.outputSuffixes = suffixList(mapchip::kOutputSuffixes);
    return p;
}

Program charchipProgram() {
    Program p = mapchipProgram();
    p.name = "actorforge";
    p.sheetWidth = charchip::kSheetWidth;
    p.convertSheet = &charchip::convertSheet;
    p.outputSuffixes = suffixList(charchip::kOutputSuffixes);
    return p;
}

Image sheet(int w, int h) {
    return test::makeImage(w, h, PixelFormat::Rgb24, {}, [](int x, int y) { return test::distinctRgb(x, y, 3); });
}

void writeTemplate(const std::string& path) {
    test::writeBmp(test::makeImage(64, 64, PixelFormat::Rgb24, {}, [](int, int) { return 0xFFFFFFu; }), path);
}

TEST(SheetPreview, EachRefusalIsAStatusThatSaysWhy) {
    TempDir dir;
    writeTemplate(dir / "moto.bmp");
    test::writeBmp(sheet(480, 256), dir / "town.bmp");
    test::writeBmp(sheet(479, 256), dir / "narrow.bmp");
    test::writeBmp(sheet(480, 256), dir / "town.gif");
    test::writeFile(dir / "damaged.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    test::BmpBuilder huge;
    huge.width = 5000;
    huge.height = 2;
    huge.pixelData.assign(2 * 15000, 0x40);
    test::writeFile(dir / "huge.bmp", huge.bytes());

    struct Case {
        std::string path;
        std::string templ;
        Status status;
        int width, height;     // the size found, where one is reported
        bool errorNamesPath;  // the error text names this path
    };
    const Case cases[] = {
        {"", dir / "moto.bmp", Status::NoSource, 0, 0, false},
        {dir / "missing.bmp", dir / "moto.bmp", Status::Missing, 0, 0, false},
        {dir.path(), dir / "moto.bmp", Status::Missing, 0, 0, false},  // a folder is not a file
        {dir / "town.gif", dir / "moto.bmp", Status::NotSheetFile, 0, 0, false},
        {dir / "damaged.png", dir / "moto.bmp", Status::Unreadable, 0, 0, true},
        {dir / "pipe.png", dir / "moto.bmp", Status::Unreadable, 0, 0, true},  // refused by its kind, at once
        {dir / "narrow.bmp", dir / "moto.bmp", Status::WrongSize, 479, 256, false},
        {dir / "huge.bmp", dir / "moto.bmp", Status::TooLarge, 5000, 2, false},
        {dir / "town.bmp", dir / "none/moto.bmp", Status::Failed, 480, 256, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const SheetPreview p = previewSheet(mapchipProgram(), Template(c.templ), c.path);
        EXPECT_EQ(p.status, c.status);
        EXPECT_EQ(p.sourcePath, c.path);
        EXPECT_TRUE(p.pictures.empty());
        EXPECT_EQ(p.expectedWidth, 480);
        EXPECT_EQ(p.expectedHeight, 256);
        if (c.width) {
            EXPECT_EQ(p.width, c.width);
            EXPECT_EQ(p.height, c.height);
        }
        if (c.errorNamesPath) {
            const std::string named = c.status == Status::Failed ? c.templ : c.path;
            // A fault of reading whose first value is the file at fault.
            EXPECT_TRUE(std::holds_alternative<ImageFault>(p.error.id)) << identifierOf(p.error);
            EXPECT_EQ(p.error.values.at(0), named) << identifierOf(p.error);
        } else {
            EXPECT_EQ(p.error, Report::asItIs({}));
        }
    }
}

TEST(SheetPreview, ASheetGivesTheSourceAndEveryOutputUnderTheRunsNames) {
    TempDir dir;
    writeTemplate(dir / "moto.bmp");
    const Template templ(dir / "moto.bmp");
    for (const Program& program : {mapchipProgram(), charchipProgram()}) {
        SCOPED_TRACE(program.name);
        const Image source = sheet(program.sheetWidth, program.sheetHeight);
        test::writeBmp(source, dir / "a.b.bmp");
        const SheetPreview p = previewSheet(program, templ, dir / "a.b.bmp");
        ASSERT_EQ(p.status, Status::Ready) << identifierOf(p.error);

        test::MemoryOutput direct;
        {
            Image first, second;
            program.convertSheet(source, first, second, templ, direct);
        }
        ASSERT_EQ(p.pictures.size(), program.outputSuffixes.size() + 1);
        EXPECT_EQ(p.pictures[0].fileName, "a.b.bmp");
        EXPECT_EQ(p.pictures[0].image.pixels(), source.pixels());
        for (std::size_t i = 0; i < program.outputSuffixes.size(); ++i) {
            EXPECT_EQ(p.pictures[i + 1].fileName, "a.b" + program.outputSuffixes[i]);
            EXPECT_EQ(p.pictures[i + 1].image.pixels(), direct.outputs[i].image.pixels());
            EXPECT_EQ(p.pictures[i + 1].image.format(), direct.outputs[i].image.format());
        }
        // Made in memory only.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_TRUE(entry.path().filename() == "moto.bmp" || entry.path().filename() == "a.b.bmp")
                << entry.path();
    }
}

TEST(SheetPreview, ATargetFolderWhereTheRunWouldRefuseIsARefusal) {
    // Into its own folder the chipset's tileset sheet would replace it; the
    // character sheet's outputs would not. A name that fits the file system
    // only without the outputs' suffixes fails as the run would.
    TempDir dir;
    writeTemplate(dir / "moto.bmp");
    const Template templ(dir / "moto.bmp");
    std::filesystem::create_directory(dir / "out");
    writePng(sheet(480, 256), dir / "town.png");
    test::writeBmp(sheet(288, 256), dir / "hero.bmp");
    const std::string longName = dir / (std::string(250, 'n') + ".bmp");
    test::writeBmp(sheet(288, 256), longName);
    struct Case {
        Program program;
        std::string source, target;
        Status status;
        std::string error;  // the refusal's identifier and values
    };
    const Case cases[] = {
        {mapchipProgram(), dir / "town.png", dir.path(), Status::Refused, "WouldReplaceSource " + (dir / "town.png")},
        {mapchipProgram(), dir / "town.png", dir.path() + "/", Status::Refused,
         "WouldReplaceSource " + (dir / "town.png")},
        {mapchipProgram(), dir / "town.png", dir / "out", Status::Ready, ""},
        {mapchipProgram(), dir / "town.png", "", Status::Ready, ""},
        {mapchipProgram(), dir / "town.png", dir / "none", Status::Ready, ""},
        {charchipProgram(), dir / "hero.bmp", dir.path(), Status::Ready, ""},
        {charchipProgram(), longName, dir / "out", Status::Refused,
         "CannotCreate " + (dir / "out/") + std::string(250, 'n') + "_00.png File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + " into " + c.target);
        const SheetPreview p = previewSheet(c.program, templ, c.source, c.target);
        EXPECT_EQ(p.status, c.status);
        if (c.status == Status::Refused) EXPECT_EQ(identifierOf(p.error), c.error);
        else EXPECT_EQ(p.pictures.size(), c.program.outputSuffixes.size() + 1);
    }
}

TEST(SheetPreview, AStaleRequestStopsAtTheNextOutput) {
    TempDir dir;
    writeTemplate(dir / "moto.bmp");
    test::writeBmp(sheet(480, 256), dir / "town.bmp");
    int asked = 0;
    const SheetPreview p = previewSheet(mapchipProgram(), Template(dir / "moto.bmp"), dir / "town.bmp", {},
                                        [&] { return ++asked == 3; });
    EXPECT_EQ(p.status, Status::Cancelled);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(p.pictures.empty());
}

// The readers ask too, so a stale preview stops while its source is read:
// a source whose data ends early, which would end in its error if read to
// the end, ends cancelled instead.
TEST(SheetPreview, AStaleRequestStopsWhileTheSourceIsRead) {
    TempDir dir;
    writeTemplate(dir / "moto.bmp");
    // Half a sheet under a header of a whole one.
    writePng(sheet(480, 128), dir / "short.png");
    std::vector<std::uint8_t> png = test::readFile(dir / "short.png");
    png[22] = 1;  // the height's second-lowest byte: 256
    png[23] = 0;
    const auto crc = static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    test::writeFile(dir / "short.png", png);
    std::vector<std::uint8_t> xyz = test::encodeXyz(480, 256, test::rampPalette(8), std::vector<std::uint8_t>(480 * 256, 3));
    xyz.resize(xyz.size() / 2);
    test::writeFile(dir / "short.xyz", xyz);
    for (const char* name : {"short.png", "short.xyz"}) {
        SCOPED_TRACE(name);
        const Template templ(dir / "moto.bmp");
        EXPECT_EQ(previewSheet(mapchipProgram(), templ, dir / name, {}, [] { return false; }).status,
                  Status::Unreadable);
        const SheetPreview stale = previewSheet(mapchipProgram(), templ, dir / name, {}, [] { return true; });
        EXPECT_EQ(stale.status, Status::Cancelled);
        EXPECT_TRUE(stale.pictures.empty());
    }
}

}  // namespace
}  // namespace chipshift
