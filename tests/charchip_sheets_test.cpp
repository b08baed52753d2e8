// The character-sheet converter: eight 192 x 256 sheets, pixel for pixel,
// for templates of several sizes and formats; names, order, failures and
// template reads; and each program refusing the other's sheet size.
//
// The model: output pixel (X, Y) of block (i, j) shows, doubled, source
// direction row {2, 3, 1, 0}[Y / 64] and source frame {1, 0, 1, 2}[X / 48]
// of the 72 x 128 block at (72i, 128j). So rows A, B, C, D come out C, D, B,
// A, frames P, Q, R come out Q, P, Q, R, the block's pixel (0, 0) lands at
// (48, 192)-(50, 194), and no template pixel is left.

#include "charchip/CharChipConverter.h"
#include "codec/ImageError.h"
#include "codec/Template.h"
#include "mapchip/MapChipConverter.h"
#include "shell/FileOutput.h"
#include "shell/SingleFileRun.h"
#include "tests/support/FileOpenCounter.h"
#include "tests/support/MemoryOutput.h"
#include "tests/support/RecordingInterface.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::distinctRgb;
using test::makeImage;

// Suffix k is "_<i><j>" with k = 2i + j. Here i is the 72-pixel block column (0–3) and j the
// 128-pixel block row (0–1). StopsAtTheFirstOutputThatCannotBeWritten relies on this being the
// order of writing.
const std::vector<std::string> kSuffixes{"_00.png", "_01.png", "_10.png", "_11.png",
                                         "_20.png", "_21.png", "_30.png", "_31.png"};

// Four 72-wide by two 128-tall character blocks. distinctRgb is seeded 1, unlike the template's
// seed 2, so a template pixel left in an output differs from the expected source colour.
Image characterSheet() {
    return makeImage(288, 256, PixelFormat::Rgb24, {}, [](int x, int y) { return distinctRgb(x, y, 1); });
}

// Only file names, in a set, so comparisons ignore the directory's listing order.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

struct TemplateCase {
    const char* name;
    int width, height;
    bool indexed;
};
// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const TemplateCase& t, std::ostream* os) { *os << t.name; }

// The indexed template has a 256-entry ramp palette and index (x + 3y) mod 256. The RGB one uses
// distinctRgb with seed 2. In both cases its pixels differ from the source's.
Image makeTemplate(const TemplateCase& t) {
    if (t.indexed)
        return makeImage(t.width, t.height, PixelFormat::Indexed8, test::rampPalette(256, 5),
                         [](int x, int y) { return std::uint32_t((x + 3 * y) % 256); });
    return makeImage(t.width, t.height, PixelFormat::Rgb24, {},
                     [](int x, int y) { return distinctRgb(x, y, 2); });
}

class CharChipSheets : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(CharChipSheets, EveryPixelFollowsTheLayout) {
    test::TempDir dir;
    const Image templ = makeTemplate(GetParam());
    test::writeBmp(templ, dir / "moto.bmp");
    const Image source = characterSheet();

    Image first, second;
    test::MemoryOutput out;
    // MemoryOutput keeps each written image under its suffix. first and second are the work images
    // that convertSheet fills.
    charchip::convertSheet(source, first, second, Template(dir / "moto.bmp"), out);

    // Every source colour as the template's format holds it.
    const bool indexed = isIndexed(templ.format());
    // Expected colours are converted to the output's format first: the nearest palette index for
    // an indexed template, otherwise the Rgb24 value. Pixel values can then be compared directly.
    const Image want = makeImage(288, 256, templ.format(), templ.palette(), [&](int x, int y) {
        const Color c = source.colorAt(x, y);
        return indexed ? std::uint32_t{templ.palette().nearest(c)} : directValueOf(PixelFormat::Rgb24, c);
    });
    constexpr int kRowOf[4] = {2, 3, 1, 0};
    constexpr int kFrameOf[4] = {1, 0, 1, 2};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            const std::string& suffix = kSuffixes[2 * i + j];  // "_<i><j>.png"
            SCOPED_TRACE(suffix);
            const Image& got = out.image(suffix);
            ASSERT_EQ(got.width(), 192);
            ASSERT_EQ(got.height(), 256);
            ASSERT_EQ(got.format(), templ.format());
            EXPECT_EQ(got.palette(), templ.palette());

            int wrong = 0;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 192; ++x) {
                    // Each source pixel covers 2 x 2 output pixels. Example: i = 1, x = 50 gives
                    // frame kFrameOf[1] = 0, so sx = 72 + 0 + 1 = 73. j = 0, y = 10 gives row
                    // kRowOf[0] = 2, so sy = 64 + 5 = 69.
                    const int sx = 72 * i + 24 * kFrameOf[x / 48] + (x % 48) / 2;
                    const int sy = 128 * j + 32 * kRowOf[y / 64] + (y % 64) / 2;
                    // Every mismatch is counted, but only the first five are reported, to keep a
                    // broken layout's output readable.
                    if (got.pixel(x, y) != want.pixel(sx, sy) && ++wrong <= 5)
                        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got.pixel(x, y)
                                      << ", expected source (" << sx << ", " << sy << ")";
                }
            EXPECT_EQ(wrong, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, CharChipSheets,
    ::testing::Values(TemplateCase{"OutputSize", 192, 256, false},
                      TemplateCase{"Larger", 300, 320, false},
                      TemplateCase{"TooNarrow", 100, 300, false},  // scratch widened to 144
                      TemplateCase{"TooShort", 200, 100, false},   // scratch heightened to 256
                      TemplateCase{"Indexed8", 192, 256, true}),   // indexed, template palette
    [](const auto& info) { return std::string(info.param.name); });

class CharChipSequence : public ::testing::Test {
protected:
    // The fixture writes a 192 x 256 RGB template before each test; convert reads it again through
    // Template.
    CharChipSequence() {
        test::writeBmp(makeTemplate({"", 192, 256, false}), templateDir / "moto.bmp");
    }
    void convert(const std::string& target, const std::string& sourcePath) {
        Image first, second;
        // FileOutput writes into target and derives the file names from sourcePath.
        FileOutput out(target, sourcePath);
        charchip::convertSheet(source, first, second, Template(templateDir / "moto.bmp"), out);
    }

    test::TempDir templateDir, target;
    const Image source = characterSheet();
};

// "a.b.png" loses only ".png", giving "a.b_00.png" and so on. The last check proves that
// converting left the source's pixels untouched.
TEST_F(CharChipSequence, NamesKeepAllButTheLastExtension) {
    EXPECT_EQ(suffixList(charchip::kOutputSuffixes), kSuffixes);
    const Image before = source;
    convert(target.path(), "/chars/a.b.png");
    std::set<std::string> expected;
    for (const std::string& suffix : kSuffixes) expected.insert("a.b" + suffix);
    EXPECT_EQ(entriesOf(target.path()), expected);
    EXPECT_EQ(source.pixels(), before.pixels());
}

// A folder where output k would go: the ones before it exist, none after.
TEST_F(CharChipSequence, StopsAtTheFirstOutputThatCannotBeWritten) {
    // A directory at output k's name makes writing that file fail. The expected set is the
    // blocking directory plus outputs 0 to k-1, so a write out of order or past the failure
    // changes the listing.
    for (std::size_t k = 0; k < kSuffixes.size(); ++k) {
        SCOPED_TRACE(kSuffixes[k]);
        test::TempDir out;
        const std::string blocked = out / ("hero" + kSuffixes[k]);
        fs::create_directory(blocked);
        try {
            convert(out.path(), "hero.png");
            ADD_FAILURE() << "no error";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(blocked), std::string::npos) << e.what();
        }
        std::set<std::string> expected{"hero" + kSuffixes[k]};
        for (std::size_t n = 0; n < k; ++n) expected.insert("hero" + kSuffixes[n]);
        EXPECT_EQ(entriesOf(out.path()), expected);
    }
}

TEST_F(CharChipSequence, MissingTemplateFailsBeforeAnyOutput) {
    // The template's folder does not exist. The error must name the path, and target stays empty,
    // so the template is read before any output is written.
    const std::string missing = target / "nowhere/moto.bmp";
    Image first, second;
    try {
        FileOutput out(target.path(), "hero.png");
        charchip::convertSheet(source, first, second, Template(missing), out);
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_TRUE(entriesOf(target.path()).empty());
}

// Both work images are loaded afresh for every character: sixteen reads.
TEST_F(CharChipSequence, ReadsTheTemplateSixteenTimes) {
    // The count covers one convert of one sheet. Caching the template between characters would
    // change it from 16.
    EXPECT_EQ(test::countOpens(templateDir / "moto.bmp", [&] { convert(target.path(), "hero.png"); }), 16);
}

// Each program is given the other's sheet width: 288 for mapforge, 480 for actorforge.
// runSingleFile must refuse it, log exactly one WrongSize message, and write nothing.
TEST(ProgramsRefuseEachOthersSheets, WrongSizeAndNothingWritten) {
    const Program mapforge{.name = "mapforge", .title = "", .sheetWidth = 480, .convertSheet = &mapchip::convertSheet,
                           .outputSuffixes = suffixList(mapchip::kOutputSuffixes)};
    const Program actorforge{.name = "actorforge", .title = "", .sheetWidth = 288, .convertSheet = &charchip::convertSheet,
                             .outputSuffixes = suffixList(charchip::kOutputSuffixes)};
    struct Case {
        const Program& program;
        int sheetWidth;  // the other program's sheet
    };
    for (const Case& c : {Case{mapforge, 288}, Case{actorforge, 480}}) {
        SCOPED_TRACE(c.program.name);
        test::TempDir dir, out;
        test::writeBmp(makeTemplate({"", 192, 256, false}), dir / "moto.bmp");
        test::writeBmp(makeImage(c.sheetWidth, 256, PixelFormat::Rgb24, {},
                                 [](int x, int y) { return distinctRgb(x, y, 1); }),
                       dir / "sheet.bmp");
        // Records each interface call as text, so the check can require that exactly one message
        // was shown.
        test::RecordingInterface ui;
        EXPECT_EQ(runSingleFile(c.program, Template(dir / "moto.bmp"), ui, dir / "sheet.bmp", out.path()),
                  RunOutcome::Refused);
        EXPECT_EQ(ui.log, std::vector<std::string>{"message WrongSize"});
        EXPECT_TRUE(entriesOf(out.path()).empty());
    }
}

}  // namespace
}  // namespace chipshift
