// The key colour made transparent, through both real converters and the PNG
// writer. Where each output pixel comes from is found apart from the
// converters: a probe sheet carries a marker colour at the key pixels and
// is converted on a 24-bit template of the same size, so an output pixel was
// copied from a key pixel exactly when the probe's output shows the marker.

#include "charchip/CharChipConverter.h"
#include "codec/PngWriter.h"
#include "image/KeyColour.h"
#include "image/RegionCopy.h"
#include "mapchip/MapChipConverter.h"
#include "shell/BatchRun.h"
#include "shell/OutputName.h"
#include "shell/SingleFileRun.h"
#include "tests/support/RawPng.h"
#include "tests/support/RecordingInterface.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::RawPng;
using test::TempDir;

// The key colour: entry 0 of the sheet palette and the named key of the 24-bit source. Its hex
// form FF00FF is what the clash message below ends with.
constexpr Color kMagenta{255, 0, 255};
// Its blue byte 0x56 (86) matches no entry: magenta and white have blue 255, and entries 2 to 15
// all have blue 40.
constexpr std::uint32_t kMarker = 0x123456;  // in no palette below
// Both templates are squares of this side, built from the same entry pattern. The 24-bit one is
// shared by the probe and the real runs, so a probe output pixel lines up with the same pixel of
// each real output.
constexpr int kTemplateSide = 256;

// Entry 0 the key colour, entry 1 white (what a white fill maps to), the
// rest far from both.
Palette sheetPalette() {
    std::vector<Color> entries{kMagenta, kWhite};
    // Fills entries 2 to 15; i = 2 gives (32, 184, 40) and i = 15 gives (240, 80, 40). The palette
    // has exactly 16 entries, so a 4-bit sheet can use it too.
    for (int i = 2; i < 16; ++i)
        entries.push_back({static_cast<std::uint8_t>(16 * i), static_cast<std::uint8_t>(200 - 8 * i), 40});
    return Palette(entries);
}

// Packs a colour as 0xRRGGBB, the layout kMarker and the pixel functions use; kMagenta gives
// 0xFF00FF.
std::uint32_t rgbOf(Color c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

// Palette entries of the sheet: about one pixel in sixteen is entry 0,
// scattered over every chip.
std::uint32_t entryAt(int x, int y) { return static_cast<std::uint32_t>((x * 7 + y * 3 + (x / 16) * 5) % 16); }

// Indexed8KeyTwice is an 8-bit sheet whose palette shows the key colour at entry 5 as well;
// sheetOf turns it into an Indexed8 build.
enum class SourceKind { Indexed8, Indexed4, Rgb24, Indexed8KeyTwice };

Image sheetOf(SourceKind kind, int w, int h) {
    Palette palette = sheetPalette();
    if (kind == SourceKind::Indexed8KeyTwice) {
        // Entry 5 shows the key colour as well, but is not the key.
        std::vector<Color> entries = palette.entries();
        entries[5] = kMagenta;
        palette = Palette(entries);
        // Goes on down the 8-bit path with the altered palette.
        kind = SourceKind::Indexed8;
    }
    // A 24-bit sheet carries no palette, only each entry's colour. So its key pixels are the ones
    // whose colour equals kMagenta, at the same spots as entry 0 in the indexed sheets.
    if (kind == SourceKind::Rgb24)
        return test::makeImage(w, h, PixelFormat::Rgb24, {}, [&](int x, int y) { return rgbOf(palette.colorAt(entryAt(x, y))); });
    const PixelFormat f = kind == SourceKind::Indexed8 ? PixelFormat::Indexed8 : PixelFormat::Indexed4;
    // Pixel values are the entry indices themselves; all of them are below 16, which keeps the
    // 4-bit case valid.
    return test::makeImage(w, h, f, palette, entryAt);
}

// Lays out pixels like every sheet kind, since all use entryAt. The only change is that entry 0's
// spots hold kMarker instead of a palette colour.
Image probeOf(int w, int h) {
    const Palette palette = sheetPalette();
    return test::makeImage(w, h, PixelFormat::Rgb24, {}, [&](int x, int y) {
        return entryAt(x, y) == 0 ? kMarker : rgbOf(palette.colorAt(entryAt(x, y)));
    });
}

// Template pixels use entries 2 to 15 (or, with clash, 0 to 15 as well).
Image templateOf(bool indexed, bool clash = false) {
    const Palette palette = sheetPalette();
    // Without clash, 2 + (x + y) % 14 stays within 2 to 15, so no template pixel uses entry 0 or
    // 1. With clash, x + y = 16 gives entry 0, putting template pixels on the key entry.
    const auto entry = [clash](int x, int y) { return static_cast<std::uint32_t>(clash ? (x + y) % 16 : 2 + (x + y) % 14); };
    // The indexed template shares the sheet palette, so its entry 0 is also magenta.
    if (indexed) return test::makeImage(kTemplateSide, kTemplateSide, PixelFormat::Indexed8, palette, entry);
    return test::makeImage(kTemplateSide, kTemplateSide, PixelFormat::Rgb24, {},
                           [&](int x, int y) { return rgbOf(palette.colorAt(entry(x, y))); });
}

Program programOf(bool map) {
    Program p;
    p.name = map ? "mapforge" : "actorforge";
    p.sheetWidth = map ? mapchip::kSheetWidth : charchip::kSheetWidth;
    // Both programs take 256-pixel-high sheets here; only the width comes from the converter's own
    // constant.
    p.sheetHeight = 256;
    p.convertSheet = map ? &mapchip::convertSheet : &charchip::convertSheet;
    p.outputSuffixes = map ? suffixList(mapchip::kOutputSuffixes) : suffixList(charchip::kOutputSuffixes);
    p.kind = map ? ProgramKind::MapForge : ProgramKind::ActorForge;
    return p;
}

// Converts sheet (written as sheet.bmp in its own folder) into a fresh
// folder and returns that folder.
std::string convert(const TempDir& dir, const std::string& name, const Program& program, const Image& sheet,
                    const std::string& templ, const RunOptions& options, RunOutcome expected = RunOutcome::Completed) {
    const std::string folder = dir / name;
    fs::create_directories(folder + "/in");
    fs::create_directories(folder + "/out");
    test::writeBmp(sheet, folder + "/in/sheet.bmp");
    test::RecordingInterface ui(folder + "/out");
    // A template built from one path has only that place. The run's outcome is checked against
    // expected and tagged with the run's name on failure.
    EXPECT_EQ(runSingleFile(program, Template(templ), ui, folder + "/in/sheet.bmp", folder + "/out", options), expected)
        << name;
    return folder + "/out";
}

// Colour and alpha of one output pixel; alpha is 255 when the PNG has no alpha channel.
struct RgbaAt {
    Color colour;
    unsigned alpha;
};
RgbaAt rgbaAt(const RawPng& raw, int x, int y) {
    // PNG colour type 6 is RGBA with four samples per pixel; any other type is read here as three
    // samples.
    const int channels = raw.colorType == 6 ? 4 : 3;
    const auto c = [&](int k) { return static_cast<std::uint8_t>(raw.sample(x, y, k, channels)); };
    return {{c(0), c(1), c(2)}, channels == 4 ? raw.sample(x, y, 3, 4) : 255u};
}

TEST(Transparency, KeyPixelsAreTransparentInEveryOutputAndNowhereElse) {
    TempDir dir;
    test::writeBmp(templateOf(false), dir / "t24.bmp");
    test::writeBmp(templateOf(true), dir / "t8.bmp");
    const struct {
        const char* name;
        SourceKind kind;
        KeyColour key;
    } sources[] = {
        {"8-bit, entry 0", SourceKind::Indexed8, {}},
        {"4-bit, entry 0", SourceKind::Indexed4, {}},
        {"24-bit, named", SourceKind::Rgb24, {KeyColour::Kind::Named, kMagenta}},
    };
    for (const bool map : {true, false}) {
        const Program program = programOf(map);
        const int w = program.sheetWidth, h = program.sheetHeight;
        // The probe always uses the 24-bit template so the marker survives as an RGB value. Its
        // key positions are then checked against the 8-bit template's outputs too.
        const std::string probe = convert(dir, program.name + "-probe", program, probeOf(w, h), dir / "t24.bmp", {});
        for (const bool indexedTemplate : {false, true}) {
            const std::string templ = dir / (indexedTemplate ? "t8.bmp" : "t24.bmp");
            for (const auto& source : sources) {
                const std::string run = program.name + (indexedTemplate ? "-t8-" : "-t24-") + source.name;
                SCOPED_TRACE(run);
                const Image sheet = sheetOf(source.kind, w, h);
                const std::string plain = convert(dir, run + "-plain", program, sheet, templ, {});
                // The same sheet and template, once without and once with the key option, so each
                // output pixel can be compared before and after.
                const std::string keyed = convert(dir, run + "-keyed", program, sheet, templ, {source.key});
                int keyPixels = 0;
                for (const std::string& suffix : program.outputSuffixes) {
                    SCOPED_TRACE(suffix);
                    RawPng where, before, after;
                    test::readRaw(outputName(probe, "sheet.bmp", suffix), where);
                    test::readRaw(outputName(plain, "sheet.bmp", suffix), before);
                    test::readRaw(outputName(keyed, "sheet.bmp", suffix), after);
                    ASSERT_EQ(after.width, before.width);
                    ASSERT_EQ(after.height, before.height);
                    int here = 0;
                    for (int y = 0; y < static_cast<int>(after.height); ++y) {
                        for (int x = 0; x < static_cast<int>(after.width); ++x) {
                            // A pixel is key exactly when the probe's output at the same place is
                            // the marker.
                            const bool key = rgbOf(rgbaAt(where, x, y).colour) == kMarker;
                            here += key;
                            if (indexedTemplate) {
                                // Key pixels keep entry 0, the key colour's own; nothing else uses it.
                                ASSERT_EQ(after.sample(x, y), before.sample(x, y)) << x << "," << y;
                                // Entry 0 appears only at key pixels, since template pixels use
                                // entries 2 to 15 and non-key sheet pixels use 1 to 15.
                                ASSERT_EQ(after.sample(x, y) == 0, key) << x << "," << y;
                            } else {
                                const RgbaAt was = rgbaAt(before, x, y), is = rgbaAt(after, x, y);
                                ASSERT_EQ(is.colour, was.colour) << x << "," << y;
                                // The colour never changes; only alpha tells key from non-key.
                                ASSERT_EQ(is.alpha, key ? 0u : 255u) << x << "," << y;
                            }
                        }
                    }
                    keyPixels += here;
                    // Compares whole files: an output with no key pixel must come out byte for
                    // byte as the plain run's.
                    if (here == 0) {
                        // Without a key pixel, written as without the option.
                        EXPECT_EQ(test::readFile(outputName(keyed, "sheet.bmp", suffix)),
                                  test::readFile(outputName(plain, "sheet.bmp", suffix)));
                    } else if (indexedTemplate) {
                        EXPECT_EQ(after.colorType, 3);
                        // An indexed PNG (type 3) with a tRNS chunk of one zero byte: entry 0 is
                        // fully transparent and every later entry stays opaque.
                        EXPECT_EQ(after.trns, std::vector<std::uint8_t>{0});
                    } else {
                        EXPECT_EQ(after.colorType, 6);
                        EXPECT_EQ(after.bitDepth, 8);
                    }
                }
                // Guards against a vacuous pass in which no output of the run holds a key pixel.
                EXPECT_GT(keyPixels, 0);
            }
        }
    }
}

TEST(Transparency, WithoutKeyColouredPixelsEveryOutputIsAsWithoutTheOption) {
    TempDir dir;
    test::writeBmp(templateOf(false), dir / "t24.bmp");
    const Program program = programOf(true);
    const Image sheet = sheetOf(SourceKind::Rgb24, program.sheetWidth, program.sheetHeight);
    const std::string plain = convert(dir, "plain", program, sheet, dir / "t24.bmp", {});
    // A named colour no pixel has.
    const std::string keyed =
        convert(dir, "keyed", program, sheet, dir / "t24.bmp", {KeyColour{KeyColour::Kind::Named, {1, 2, 3}}});
    for (const std::string& suffix : program.outputSuffixes)
        EXPECT_EQ(test::readFile(outputName(keyed, "sheet.bmp", suffix)),
                  test::readFile(outputName(plain, "sheet.bmp", suffix)))
            << suffix;
}

// A run refuses before writing anything; a batch passes the entry over with
// the reason and converts the rest.
TEST(Transparency, RefusesWhatTheOutputsCannotSay) {
    TempDir dir;
    test::writeBmp(templateOf(true, true), dir / "clash.bmp");
    test::writeBmp(templateOf(false), dir / "t24.bmp");
    test::writeBmp(templateOf(true), dir / "t8.bmp");
    using Reason = PassedOverEntry::Reason;
    const struct {
        const char* name;
        SourceKind kind;
        const char* templ;
        const char* message;
        Reason reason;
        bool otherConverts;  // the plain 8-bit sheet beside it in the batch
        bool mapforgeOnly;   // a character sheet leaves no template pixel
    } cases[] = {
        {"no palette", SourceKind::Rgb24, "t24.bmp", "message KeyNeedsColour ", Reason::NoKeyPalette, true, false},
        {"template pixels on the key entry", SourceKind::Indexed8, "clash.bmp", "message KeyEntryClash ",
         Reason::KeyEntryClash, false, true},
        {"another entry of the key colour", SourceKind::Indexed8KeyTwice, "t8.bmp", "message KeyEntryClash ",
         Reason::KeyEntryClash, true, false},
    };
    // The default key colour is taken from a palette entry. A 24-bit sheet has no palette, hence
    // the NoKeyPalette case.
    const RunOptions paletteKey{KeyColour{}};
    for (const bool map : {true, false}) {
        const Program program = programOf(map);
        for (const auto& c : cases) {
            // The clash case runs on the map program only.
            if (c.mapforgeOnly && !map) continue;
            const std::string name = program.name + "-" + c.name;
            SCOPED_TRACE(name);
            const Image sheet = sheetOf(c.kind, program.sheetWidth, program.sheetHeight);
            const std::string folder = dir / name;
            fs::create_directories(folder + "/in");
            fs::create_directories(folder + "/out");
            test::writeBmp(sheet, folder + "/in/a.bmp");
            // The other entry converts: 8-bit sheets have entry 0 and no clash on a 24-bit template.
            test::writeBmp(sheetOf(SourceKind::Indexed8, program.sheetWidth, program.sheetHeight), folder + "/in/b.bmp");

            test::RecordingInterface single(folder + "/out");
            // The refusal must come before any write: exactly one log line, starting with the
            // message identifier, and an empty output folder.
            EXPECT_EQ(runSingleFile(program, Template(dir / c.templ), single, folder + "/in/a.bmp", folder + "/out",
                                    paletteKey),
                      RunOutcome::Refused);
            ASSERT_EQ(single.log.size(), 1u);
            EXPECT_TRUE(single.log[0].starts_with(c.message)) << single.log[0];
            EXPECT_TRUE(fs::is_empty(folder + "/out"));

            test::RecordingInterface batch(folder + "/out");
            // The batch reuses the folder the refused run left empty and still completes, passing
            // a.bmp over first.
            EXPECT_EQ(runBatch(program, Template(dir / c.templ), batch, folder + "/in", paletteKey),
                      BatchOutcome::Completed);
            ASSERT_FALSE(batch.passedOver.empty());
            EXPECT_EQ(batch.passedOver[0].path, folder + "/in/a.bmp");
            EXPECT_EQ(batch.passedOver[0].reason, c.reason);
            if (c.reason == Reason::KeyEntryClash) {
                EXPECT_EQ(batch.passedOver[0].clashEntry, 0u);
                EXPECT_EQ(batch.passedOver[0].clashOutput, "a" + program.outputSuffixes[0]);
                // The single run's one log line carries the output it would have written, the
                // clashing entry and the key colour in hex.
                EXPECT_EQ(single.log[0], std::string(c.message) + "a" + program.outputSuffixes[0] + " 0 FF00FF");
            }
            // On the clash template, b.bmp also has entry 0 against template pixels on entry 0, so
            // it is passed over too and two entries result.
            EXPECT_EQ(batch.passedOver.size(), c.otherConverts ? 1u : 2u);
            EXPECT_EQ(test::fileExists(outputName(folder + "/out", "b.bmp", program.outputSuffixes[0])), c.otherConverts);
            EXPECT_FALSE(test::fileExists(outputName(folder + "/out", "a.bmp", program.outputSuffixes[0])));
        }
    }
}

TEST(Transparency, TheWriterNeverGivesOpaquePixelsATransparentEntry) {
    TempDir dir;
    // Four pixels whose entries alternate 0, 1, 0, 1.
    Image image = test::makeImage(4, 1, PixelFormat::Indexed8, sheetPalette(), [](int x, int) { return x % 2u; });
    // Pixel 0 is black (0x000000) and the rest are 0x000001, so a named black key marks pixel 0
    // alone.
    Image key = test::makeImage(4, 1, PixelFormat::Rgb24, {}, [](int x, int) { return x == 0 ? 0u : 1u; });
    // Pixel 0 (entry 0) is key; pixel 2 uses entry 0 but is not.
    markKeyPixels(key, {KeyColour::Kind::Named, {0, 0, 0}});
    draw(key, image, 0, 0);  // carries the key plane only where key is
    // The entries are set after the draw, so pixels 0 and 2 hold entry 0 whatever the draw wrote,
    // while only pixel 0 is key.
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, 1);
    image.setPixel(2, 0, 0);
    image.setPixel(3, 0, 1);
    try {
        writePng(image, dir / "x.png");
        FAIL() << "written";
    } catch (const ImageError& e) {
        EXPECT_EQ(e.fault(), ImageFault::PngKeyEntryClash);
        // The error names the target file and the clashing entry, and no file may be left behind.
        EXPECT_EQ(e.values(), (std::vector<std::string>{dir / "x.png", "0"}));
    }
    EXPECT_FALSE(test::fileExists(dir / "x.png"));
}

}  // namespace
}  // namespace chipshift
