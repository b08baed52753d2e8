// The Windows bitmap reader: every header variant, depth and coding it
// accepts, and the damaged files it must refuse or clip without harm.

#include "codec/BmpReader.h"
#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

using namespace chipshift;
using namespace chipshift::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes in-memory bitmap bytes into a new Image under the name "test.bmp"; an ImageError thrown
// by readBmpBytes escapes and fails the calling test.
Image decode(const Bytes& bytes) {
    Image image;
    readBmpBytes(image, bytes.data(), bytes.size(), "test.bmp");
    return image;
}

// Collects w * h values with y as the outer loop and x as the inner one, so index y * w + x holds
// f(x, y); for w = 2, h = 2 the order is f(0,0), f(1,0), f(0,1), f(1,1), the same order the tests
// compare against image.pixels().
std::vector<std::uint32_t> pattern(int w, int h, const std::function<std::uint32_t(int, int)>& f) {
    std::vector<std::uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(f(x, y));
    return px;
}

// A 4 x 2 8-bit file with a four-entry table: the base that the hostile cases
// damage.
BmpBuilder small8Bit() {
    BmpBuilder b;
    b.width = 4;
    b.height = 2;
    b.bitsPerPixel = 8;
    // Four colours in use, matching the four-entry table on the next line, so the pixel data
    // follows the table directly.
    b.coloursUsed = 4;
    b.table = rampPalette(4).entries();
    // The last argument false packs the rows bottom-up, matching the positive height above.
    b.pixelData = packRows({0, 1, 2, 3, 3, 2, 1, 0}, 4, 2, 8, false);
    return b;
}

// Counts the process's open descriptors by listing /proc/self/fd, which ties the count to Linux;
// the listing itself holds one descriptor while it runs, which cancels out because every count is
// taken the same way.
int openDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace

// Every depth over widths on both sides of byte boundaries, rows stored both
// ways: the decoded values, format and palette match what was packed.
class BmpDepthAndWidth : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(BmpDepthAndWidth, DecodesEveryPixel) {
    // Each parameter set is one depth, one width and one row order from the instantiation below.
    const auto [bpp, width, topDown] = GetParam();
    const int height = 3;
    std::vector<std::uint32_t> px;
    // Stays None only for a depth the switch does not list, which the instantiation never passes.
    PixelFormat format = PixelFormat::None;
    switch (bpp) {
        case 1: format = PixelFormat::Indexed1; break;
        case 4: format = PixelFormat::Indexed4; break;
        case 8: format = PixelFormat::Indexed8; break;
        case 16: format = PixelFormat::Rgb555; break;
        case 24: format = PixelFormat::Rgb24; break;
        case 32: format = PixelFormat::Rgb32; break;
    }
    if (bpp <= 8) {
        // Indexed values wrap at the depth's range so every index is valid: at 4 bits, x = 3 and y
        // = 1 give (15 + 3 + 1) % 16 = 3.
        px = pattern(width, height, [bpp = bpp](int x, int y) { return std::uint32_t(x * 5 + y * 3 + 1) % (1u << bpp); });
    } else if (bpp == 16) {
        // Masking to 0x7FFF keeps the unused top bit of 5-5-5 clear, so the packed value is
        // exactly what a file without masks should decode to.
        px = pattern(width, height, [](int x, int y) { return std::uint32_t(x * 977 + y * 131 + 1) & 0x7FFF; });
    } else {
        // The fourth byte of a 32-bit pixel is kept in bits 24 to 31.
        px = pattern(width, height, [bpp = bpp](int x, int y) {
            return distinctRgb(x, y, 3) | (bpp == 32 ? std::uint32_t(0xA0 + x) << 24 : 0);
        });
    }
    BmpBuilder b;
    b.width = width;
    // A negative height marks the rows as stored top-down.
    b.height = topDown ? -height : height;
    b.bitsPerPixel = static_cast<std::uint16_t>(bpp);
    // Indexed depths get a full table of 1 << bpp entries (2, 16 or 256); direct depths get none.
    if (bpp <= 8) b.table = rampPalette(1 << bpp).entries();
    b.pixelData = packRows(px, width, height, bpp, topDown);

    const Image image = decode(b.bytes());
    EXPECT_EQ(image.width(), width);
    EXPECT_EQ(image.height(), height);
    EXPECT_EQ(image.format(), format);
    // Direct-colour images must come back with an empty palette.
    EXPECT_EQ(image.palette(), bpp <= 8 ? rampPalette(1 << bpp) : Palette{});
    EXPECT_EQ(image.pixels(), px);
}

// Six depths by seven widths by two row orders gives 84 cases; widths 7 to 9 and 15 to 17 sit on
// both sides of 8 and 16 pixels.
INSTANTIATE_TEST_SUITE_P(AllDepths, BmpDepthAndWidth,
                         ::testing::Combine(::testing::Values(1, 4, 8, 16, 24, 32),
                                            ::testing::Values(1, 7, 8, 9, 15, 16, 17), ::testing::Bool()));

TEST(BmpColourTable, TakesTheEntriesInUseAndClampsToTheDepth) {
    // bpp and stored set what is written, used is the header's count of colours in use, and
    // expected is the palette size the reader must keep.
    struct Case {
        int bpp;
        std::uint32_t used;
        int stored;
        int expected;
    };
    // Zero in use reads the full table for the depth (16 at 4 bits); a count above what the depth
    // can address is clamped to it, so 300 at 8 bits reads 256 and 7 at 1 bit reads 2, and the
    // table then ends right where the pixels begin.
    for (const Case c : {Case{8, 5, 5, 5}, Case{4, 0, 16, 16}, Case{8, 300, 256, 256}, Case{1, 7, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.bpp << "-bit, " << c.used << " in use");
        BmpBuilder b = small8Bit();
        b.bitsPerPixel = static_cast<std::uint16_t>(c.bpp);
        b.coloursUsed = c.used;
        b.table = rampPalette(c.stored).entries();
        // The values 0 and 1 are valid at every depth tested, down to 1 bit.
        b.pixelData = packRows({1, 0, 1, 0, 0, 1, 0, 1}, 4, 2, c.bpp, false);
        const Image image = decode(b.bytes());
        EXPECT_EQ(image.palette(), rampPalette(c.expected));
        // Reading index 1 at (0, 0) in each case shows the pixel data is still found after a table
        // of the clamped length.
        EXPECT_EQ(image.pixel(0, 0), 1u);
    }
}

TEST(BmpColourTable, KeepsIndicesBeyondTheTable) {
    BmpBuilder b = small8Bit();
    // The header and table now hold two colours while the pixel data, still from small8Bit, uses
    // indices up to 3.
    b.coloursUsed = 2;
    b.table.erase(b.table.begin() + 2, b.table.end());
    const Image image = decode(b.bytes());
    ASSERT_EQ(image.palette().size(), 2);
    // An index past the end of the table is kept as stored, neither clamped nor remapped.
    EXPECT_EQ(image.pixel(3, 0), 3u);
    // Its colour reads as a default Color instead of the read failing.
    EXPECT_EQ(image.colorAt(3, 0), Color{});
}

TEST(BmpSixteenBit, MasksChooseTheFormatWhereverTheyStand) {
    // headerSize, compression and masks are written as given; format is what the reader must
    // choose from them.
    struct Case {
        const char* name;
        std::uint32_t headerSize;
        std::uint32_t compression;
        std::vector<std::uint32_t> masks;
        PixelFormat format;
    };
    // The two mask sets that give the 5-6-5 and 5-5-5 layouts.
    const std::vector<std::uint32_t> m565{0xF800, 0x07E0, 0x001F}, m555{0x7C00, 0x03E0, 0x001F};
    // Without masks (compression 0) 16 bits read as 5-5-5, even when masks sit in a long header;
    // with compression 3 or 6 the masks decide, whether they follow a 40-byte header or lie inside
    // a 52-, 108- or 124-byte one.
    const Case cases[] = {
        {"no masks", 40, 0, {}, PixelFormat::Rgb555},
        {"5-6-5 after the header", 40, 3, m565, PixelFormat::Rgb565},
        {"5-5-5 after the header", 40, 3, m555, PixelFormat::Rgb555},
        {"5-6-5 with an alpha mask slot", 40, 6, {0xF800, 0x07E0, 0x001F, 0}, PixelFormat::Rgb565},
        {"5-6-5 in a 52-byte header", 52, 3, m565, PixelFormat::Rgb565},
        {"5-6-5 in a 108-byte header", 108, 3, m565, PixelFormat::Rgb565},
        {"5-6-5 in a 124-byte header", 124, 3, m565, PixelFormat::Rgb565},
        {"masks in the header without bit fields", 124, 0, m565, PixelFormat::Rgb555},
    };
    // 0xFFFF and 0x8001 set the top bit that 5-5-5 leaves unused; the check below expects the raw
    // 16-bit values back in both formats, top bit included.
    const std::vector<std::uint32_t> px{0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8001, 0x1234};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpBuilder b;
        b.headerSize = c.headerSize;
        b.width = 3;
        b.height = 2;
        b.bitsPerPixel = 16;
        b.compression = c.compression;
        b.masks = c.masks;
        b.pixelData = packRows(px, 3, 2, 16, false);
        const Image image = decode(b.bytes());
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.pixels(), px);
    }
}

TEST(BmpThirtyTwoBit, StandardMasksReadAsThirtyTwoBit) {
    // 0x11223344 puts 0x11 in the fourth byte, which the pixel value keeps but the colour drops.
    const std::vector<std::uint32_t> px{0x11223344, 0xFF00FF00};
    for (std::uint32_t headerSize : {40u, 108u}) {
        BmpBuilder b;
        b.headerSize = headerSize;
        b.width = 2;
        b.bitsPerPixel = 32;
        b.compression = 3;
        // The 8-8-8 masks with red highest; the swapped order is refused among the hostile cases.
        b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
        b.pixelData = packRows(px, 2, 1, 32, false);
        const Image image = decode(b.bytes());
        EXPECT_EQ(image.format(), PixelFormat::Rgb32);
        EXPECT_EQ(image.pixels(), px);
        // Red, green and blue come from bits 16 to 23, 8 to 15 and 0 to 7.
        EXPECT_EQ(image.colorAt(0, 0), (Color{0x22, 0x33, 0x44}));
    }
}

TEST(BmpOlderHeaders, TwelveByteHeaderHasThreeByteEntries) {
    BmpBuilder b = small8Bit();
    // The 12-byte header keeps small8Bit's 4 x 2 8-bit pixels; only the header form and the table
    // change.
    b.headerSize = 12;
    b.table = rampPalette(256).entries();
    const Image image = decode(b.bytes());
    EXPECT_EQ(image.format(), PixelFormat::Indexed8);
    // The full 256-entry table is read although the builder's coloursUsed is 4.
    EXPECT_EQ(image.palette(), rampPalette(256));
    EXPECT_EQ(image.pixels(), (std::vector<std::uint32_t>{0, 1, 2, 3, 3, 2, 1, 0}));

    // A shorter table ends where the pixel data begins.
    b.table = rampPalette(4).entries();
    EXPECT_EQ(decode(b.bytes()).palette(), rampPalette(4));

    // A direct-colour file with the older header and no table.
    BmpBuilder rgb;
    rgb.headerSize = 12;
    rgb.width = 2;
    rgb.pixelData = packRows({0x102030, 0xA0B0C0}, 2, 1, 24, false);
    const Image direct = decode(rgb.bytes());
    EXPECT_EQ(direct.format(), PixelFormat::Rgb24);
    // Values packed at 24 bits come back unchanged.
    EXPECT_EQ(direct.pixels(), (std::vector<std::uint32_t>{0x102030, 0xA0B0C0}));
}

TEST(BmpOlderHeaders, SixtyFourByteHeaderReadsLikeTheFortyByteOne) {
    BmpBuilder b = small8Bit();
    b.headerSize = 64;
    // Palette and pixels still match the base, so the extra header bytes are skipped without
    // shifting the table or the pixels.
    const Image image = decode(b.bytes());
    EXPECT_EQ(image.palette(), rampPalette(4));
    EXPECT_EQ(image.pixels(), (std::vector<std::uint32_t>{0, 1, 2, 3, 3, 2, 1, 0}));
}

TEST(BmpRunLength, Rle8RunsLiteralsMovesAndRowEnds) {
    // Rows in stored order, the bottom one first when the height is positive.
    const Bytes stream{
        3, 5, 0, 3, 7, 8, 9, 0,  // run of three 5s; literal of three, padded to even
        0, 0,                    // end of row
        0, 2, 2, 1,              // move 2 right, 1 down: skips the rest of this row
        2, 10, 0, 0,             // two 10s, end of row
        0, 4, 1, 2, 3, 4,        // literal of four
        2, 11, 0, 1,             // two 11s, end of bitmap
        6, 0xFF,                 // after the end: never read
    };
    // Stored row 1 stays zero because the move in the stream jumps from its start to column 2 of
    // stored row 2, where the two 10s land.
    const std::vector<std::vector<std::uint32_t>> storedRows{
        {5, 5, 5, 7, 8, 9}, {0, 0, 0, 0, 0, 0}, {0, 0, 10, 10, 0, 0}, {1, 2, 3, 4, 11, 11}};
    for (bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        BmpBuilder b;
        b.width = 6;
        b.height = topDown ? -4 : 4;
        b.bitsPerPixel = 8;
        b.compression = 1;
        // Twelve entries cover the highest index the stream uses, 11.
        b.table = rampPalette(12).entries();
        b.coloursUsed = 12;
        b.pixelData = stream;
        const Image image = decode(b.bytes());
        EXPECT_EQ(image.format(), PixelFormat::Indexed8);
        EXPECT_EQ(image.palette(), rampPalette(12));
        for (int s = 0; s < 4; ++s) {
            // Stored row s is image row 3 - s when bottom-up and row s when top-down.
            const int y = topDown ? s : 3 - s;
            // Compares the six decoded values of image row y with the stored row.
            EXPECT_EQ(std::vector<std::uint32_t>(image.row(y), image.row(y) + 6), storedRows[s]) << "stored row " << s;
        }
    }
}

TEST(BmpRunLength, Rle4AlternatesNibblesAndMayEndWithoutEndMark) {
    BmpBuilder b;
    b.width = 5;
    b.height = 3;
    b.bitsPerPixel = 4;
    b.compression = 2;
    b.table = rampPalette(16).entries();
    // Stored bottom-up since the height is positive: the first row is the image's bottom row and
    // the third, cut off after 8 9, is its top.
    b.pixelData = {
        5, 0x12, 0, 0,                     // 1 2 1 2 1, end of row
        0, 5, 0x34, 0x56, 0x70, 0, 0, 0,   // literal of five nibbles: three bytes and a pad; end of row
        0, 2, 1, 0, 2, 0x89,               // move 1 right, then 8 9; the stream just stops
    };
    const Image image = decode(b.bytes());
    EXPECT_EQ(image.format(), PixelFormat::Indexed4);
    EXPECT_EQ(image.palette(), rampPalette(16));
    // Top row first: 0 8 9 0 0 from the third stored row, 3 4 5 6 7 from the literal, then 1 2 1 2
    // 1 from the run.
    EXPECT_EQ(image.pixels(), (std::vector<std::uint32_t>{0, 8, 9, 0, 0, 3, 4, 5, 6, 7, 1, 2, 1, 2, 1}));
}

// Damaged run-length streams are clipped: whatever falls outside the image
// is dropped, and the rest decodes.
TEST(BmpRunLength, OverrunsAreClipped) {
    struct Case {
        const char* name;
        bool fourBit;
        // Image size; the stream decodes at 4 bits when fourBit is set and at 8 otherwise.
        int width, height;
        Bytes stream;
        std::vector<std::uint32_t> expected;  // top row first
    };
    // For example, "run past the row end" at 3 x 2 fills the bottom row with three of the five 7s
    // and drops two, then the end-of-row moves up and the run of one 2 starts the top row, giving
    // 2 0 0 / 7 7 7 top first.
    const Case cases[] = {
        {"run past the row end", false, 3, 2, {5, 7, 0, 0, 1, 2}, {2, 0, 0, 7, 7, 7}},
        {"literal past the row end", false, 2, 1, {0, 3, 1, 2, 3, 0, 1, 4}, {1, 2}},
        {"move below the image", false, 2, 2, {0, 2, 0, 5, 2, 9}, {0, 0, 0, 0}},
        {"move past the row end", false, 2, 2, {0, 2, 5, 0, 2, 9, 0, 0, 1, 4}, {4, 0, 0, 0}},
        {"rows past the top", false, 1, 1, {1, 3, 0, 0, 1, 4, 0, 0, 1, 5}, {3}},
        {"literal cut short by the file end", false, 3, 1, {0, 3, 1, 2}, {1, 2, 0}},
        {"move cut short by the file end", false, 2, 1, {1, 5, 0, 2}, {5, 0}},
        {"4-bit run past the row end", true, 3, 1, {7, 0x12}, {1, 2, 1}},
        {"4-bit literal past the row end", true, 2, 1, {0, 4, 0x12, 0x34}, {1, 2}},
        {"empty stream", false, 2, 1, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpBuilder b;
        b.width = c.width;
        b.height = c.height;
        b.bitsPerPixel = c.fourBit ? 4 : 8;
        b.compression = c.fourBit ? 2 : 1;
        // Sixteen entries cover every index the streams write, up to 9.
        b.table = rampPalette(16).entries();
        b.coloursUsed = 16;
        b.pixelData = c.stream;
        // Pixels no run reaches stay index 0: in "move past the row end" the move of 5 on a 2-wide
        // row drops the two 9s, and only the 4 after the next end-of-row lands, at the start of
        // the top row.
        EXPECT_EQ(decode(b.bytes()).pixels(), c.expected);
    }
}

TEST(BmpHostile, RefusedWithAClearErrorAndTheImageLeftAlone) {
    struct Case {
        // Each case is a damaged file, and its hint must appear in the error message.
        std::string name;
        Bytes bytes;
        std::string hint;  // a word the message must hold
    };
    // The untouched base file, which the lambdas below cut and patch.
    const Bytes good = small8Bit().bytes();
    // Builds the base, applies one change to the builder and encodes the result.
    const auto with = [](const std::function<void(BmpBuilder&)>& change) {
        BmpBuilder b = small8Bit();
        change(b);
        return b.bytes();
    };
    // Keeps the first n bytes of the base file.
    const auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    // Overwrites four bytes at offset at with v, lowest byte first: v = 20 at 14 writes 20, 0, 0,
    // 0; the cases patch offset 14 for the header size and offset 10 for the data offset.
    const auto patched = [&](std::size_t at, std::uint32_t v) {
        Bytes b = good;
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
        return b;
    };

    std::vector<Case> cases{
        {"empty file", {}, "\"BM\""},
        {"one byte", {'B'}, "\"BM\""},
        {"not BM", with([](BmpBuilder&) {}), "\"BM\""},
        {"cut in the file header", cut(10), "cut short"},
        {"cut before the header size", cut(16), "cut short"},
        {"cut in the info header", cut(30), "cut short"},
        {"cut in the colour table", cut(54 + 10), "colour table"},
        {"cut in the pixel data", cut(good.size() - 1), "pixel data"},
        {"zero width", with([](BmpBuilder& b) { b.width = 0; }), "size"},
        {"zero height", with([](BmpBuilder& b) { b.height = 0; }), "size"},
        {"negative width", with([](BmpBuilder& b) { b.width = -4; }), "size"},
        {"width over the limit", with([](BmpBuilder& b) { b.width = kMaxImageSide + 1; }), "limit"},
        {"height over the limit", with([](BmpBuilder& b) { b.height = kMaxImageSide + 1; }), "limit"},
        {"top-down height over the limit", with([](BmpBuilder& b) { b.height = -(kMaxImageSide + 1); }), "limit"},
        {"smallest height", with([](BmpBuilder& b) { b.height = INT_MIN; }), "limit"},
        {"largest width at 32 bits", with([](BmpBuilder& b) { b.width = INT_MAX; b.bitsPerPixel = 32; }), "limit"},
        {"older header over the limit", with([](BmpBuilder& b) { b.headerSize = 12; b.width = 20000; }), "limit"},
        {"largest size within the limit, no data",
         with([](BmpBuilder& b) { b.width = b.height = kMaxImageSide; b.bitsPerPixel = 32; b.table.clear(); }),
         "pixel data"},
        {"header size 0", patched(14, 0), "header size"},
        {"unknown header size", patched(14, 20), "header size"},
        {"huge header size", patched(14, 0xFFFFFFF0u), "header size"},
        {"header larger than the file", patched(14, 124), "header cut short"},
        {"offset beyond the file", patched(10, static_cast<std::uint32_t>(good.size() + 1)), "offset"},
        {"offset at the top of the range", patched(10, 0xFFFFFFFFu), "offset"},
        {"offset into the headers", patched(10, 20), "offset"},
        {"bit depth 0", with([](BmpBuilder& b) { b.bitsPerPixel = 0; }), "bit depth"},
        {"bit depth 2", with([](BmpBuilder& b) { b.bitsPerPixel = 2; }), "bit depth"},
        {"bit depth 64", with([](BmpBuilder& b) { b.bitsPerPixel = 64; }), "bit depth"},
        {"JPEG compression", with([](BmpBuilder& b) { b.compression = 4; }), "compression"},
        {"PNG compression", with([](BmpBuilder& b) { b.compression = 5; }), "compression"},
        {"unknown compression", with([](BmpBuilder& b) { b.compression = 99; }), "compression"},
        {"RLE8 at 4 bits", with([](BmpBuilder& b) { b.compression = 1; b.bitsPerPixel = 4; }), "RLE8"},
        {"RLE4 at 8 bits", with([](BmpBuilder& b) { b.compression = 2; }), "RLE4"},
        {"bit fields at 8 bits", with([](BmpBuilder& b) { b.compression = 3; b.masks = {0xE0, 0x1C, 0x03}; }), "masks"},
        {"bit fields of the later OS/2 header", with([](BmpBuilder& b) { b.headerSize = 64; b.compression = 3; }),
         "compression"},
        {"16-bit 4-4-4 masks",
         with([](BmpBuilder& b) { b.bitsPerPixel = 16; b.compression = 3; b.masks = {0x0F00, 0x00F0, 0x000F}; b.table.clear(); }),
         "masks"},
        {"32-bit swapped masks",
         with([](BmpBuilder& b) { b.bitsPerPixel = 32; b.compression = 3; b.masks = {0xFF, 0xFF00, 0xFF0000}; b.table.clear(); }),
         "masks"},
        {"masks cut short", with([](BmpBuilder& b) {
             b.bitsPerPixel = 16; b.compression = 3; b.masks.clear(); b.table.clear(); b.pixelData = {1, 2};
         }), "masks"},
        {"colour table longer than the file", with([](BmpBuilder& b) { b.coloursUsed = 200; }), "colour table"},
    };
    // Turns the unchanged copy in case index 2, "not BM", into a file starting "BA"; the index is
    // tied to that case's place in the list, so inserting a case before it damages the wrong one.
    cases[2].bytes[1] = 'A';
    // Extra cuts with an empty hint: find of an empty string always matches, so only the file name
    // in the message is checked for them.
    for (std::size_t n : {2u, 6u, 14u, 18u, 40u, 54u}) cases.push_back({"cut at " + std::to_string(n), cut(n), ""});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a known non-empty image so any change made by a failed read shows.
        Image image = sentinelImage();
        try {
            readBmpBytes(image, c.bytes.data(), c.bytes.size(), "hostile.bmp");
            // Reaching this line means the damaged file was accepted.
            ADD_FAILURE() << "no error";
        } catch (const ImageError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("hostile.bmp"), std::string::npos) << message;
            EXPECT_NE(message.find(c.hint), std::string::npos) << message;
        }
        // A refused file must leave the target exactly as it was.
        expectSameImage(image, sentinelImage());
    }
}

TEST(BmpFile, ReadsAFileAndClosesItOnEveryWayOut) {
    TempDir dir;
    const Bytes good = small8Bit().bytes();
    // The cut copy stops 30 bytes in, inside the headers.
    writeFile(dir / "good.bmp", good);
    writeFile(dir / "cut.bmp", Bytes(good.begin(), good.begin() + 30));
    // Counted after the files are written so only descriptors the reader opens can change the
    // count.
    const int before = openDescriptors();

    Image image;
    readBmp(image, dir / "good.bmp");
    EXPECT_EQ(image.pixels(), (std::vector<std::uint32_t>{0, 1, 2, 3, 3, 2, 1, 0}));

    // A truncated file, a missing one and the folder itself each fail in a different way.
    for (const std::string name : {"cut.bmp", "missing.bmp", ""}) {
        const std::string path = dir / name;  // the empty name gives the folder itself
        Image kept = sentinelImage();
        try {
            readBmp(kept, path);
            ADD_FAILURE() << path << ": no error";
        } catch (const ImageError& e) {
            // Each error names the path it failed on.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        expectSameImage(kept, sentinelImage());
    }
    // The same count after one success and three failures means no way out of the reader left a
    // file open.
    EXPECT_EQ(openDescriptors(), before);
}

// A work image is loaded from the template again and again, and the reader
// reuses both its file buffer and the image's memory: each load into a used
// image, after larger and smaller files and a failed read, must equal a load
// into a new one, with nothing left of the picture before.
TEST(BmpFile, LoadsIntoAUsedImageAsIntoANewOne) {
    TempDir dir;
    // Writes a bitmap of the given size and depth and returns its path; a negative height stores
    // it top-down, and 8-bit files get a 256-entry table.
    const auto file = [&](const std::string& name, int width, int height, int bpp) {
        const std::vector<std::uint32_t> px = pattern(width, std::abs(height), [&](int x, int y) {
            // Mixing the width into the values makes files of different sizes hold different
            // pictures.
            return bpp == 8 ? std::uint32_t(x * 7 + y * 3 + width) % 256u : distinctRgb(x, y, width);
        });
        BmpBuilder b;
        b.width = width;
        b.height = height;
        b.bitsPerPixel = static_cast<std::uint16_t>(bpp);
        if (bpp == 8) b.table = rampPalette(256).entries();
        b.pixelData = packRows(px, width, std::abs(height), bpp, height < 0);
        writeFile(dir / name, b.bytes());
        return dir / name;
    };
    // Sizes alternate between large and small, with a missing file in the middle, so each load
    // meets a buffer and an image left by a different file.
    const std::vector<std::string> order{file("large.bmp", 40, 30, 24), file("small.bmp", 9, 5, 8),
                                         file("top-down.bmp", 17, -12, 24), dir / "missing.bmp",
                                         file("large8.bmp", 33, 31, 8), file("small24.bmp", 3, 2, 24)};
    Image used = sentinelImage();
    // A key plane on the used image, which every successful load must remove.
    used.makeKeyPlane();
    for (const std::string& path : order) {
        Image fresh;
        try {
            // The fresh read decides the case: a failure here means the path cannot be read at
            // all.
            readBmp(fresh, path);
        } catch (const ImageError&) {
            // A copy kept so the failed read into the used image can be shown to change nothing.
            const Image before = used;
            EXPECT_THROW(readBmp(used, path), ImageError);
            expectSameImage(used, before);
            continue;
        }
        readBmp(used, path);
        expectSameImage(used, fresh);
        EXPECT_FALSE(used.hasKeyPlane()) << path;
    }
}

// A template load for a caller that uses only a corner of it decodes only
// that corner: cut to the caller's size, it is the whole picture cut so,
// for every depth, both row orders, and corners inside, on and past the
// picture's edges.
TEST(BmpFile, AUsedCornerIsTheTopLeftOfTheWholePicture) {
    TempDir dir;
    int n = 0;
    // Depth, width and height per file; negative heights are stored top-down, and widths 9 and 13
    // leave part-filled bytes at 4 and 1 bits.
    for (const auto& [bpp, width, height] : {std::tuple{24, 40, 30}, {8, 17, -12}, {4, 9, 5}, {1, 13, -7}, {32, 6, 4}}) {
        const std::vector<std::uint32_t> px = pattern(width, std::abs(height), [&](int x, int y) {
            return bpp <= 8 ? std::uint32_t(x * 7 + y * 3) % (1u << bpp) : distinctRgb(x, y, bpp);
        });
        BmpBuilder b;
        b.width = width;
        b.height = height;
        b.bitsPerPixel = static_cast<std::uint16_t>(bpp);
        if (bpp <= 8) b.table = rampPalette(1 << bpp).entries();
        b.pixelData = packRows(px, width, std::abs(height), bpp, height < 0);
        const std::string path = dir / ("t" + std::to_string(n++) + ".bmp");
        writeFile(path, b.bytes());
        // Corners smaller than the picture, equal to it, wider but shorter, and far past both
        // edges.
        for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {width, std::abs(height)}, {width + 3, 2}, {4096, 4096}}) {
            SCOPED_TRACE(testing::Message() << bpp << "-bit " << width << " x " << height << ", corner " << w << " x " << h);
            Image corner, whole;
            // From the same file, the corner load may decode only w x h while the whole load
            // decodes everything.
            readBmp(corner, path, UsedCorner{w, h});
            readBmp(whole, path);
            EXPECT_LE(corner.width(), w);
            EXPECT_LE(corner.height(), h);
            // Both are cut to the part of the corner that lies inside the picture: for the 9 x 5
            // 4-bit file and the 12 x 2 corner that is 9 x 2.
            for (Image* image : {&corner, &whole}) {
                image->setWidth(std::min(w, width));
                image->setHeight(std::min(h, std::abs(height)));
            }
            expectSameImage(corner, whole);
        }
    }
}

TEST(BmpFile, MissingFileMessageSaysItCannotBeOpened) {
    Image image;
    try {
        readBmp(image, "/nonexistent/dir/sheet.bmp");
        FAIL() << "no error";
    } catch (const ImageError& e) {
        // The message is "cannot open", the path, and the system's text for a missing file,
        // compared exactly.
        EXPECT_STREQ(e.what(), "cannot open /nonexistent/dir/sheet.bmp: No such file or directory");
    }
}

TEST(BmpByExtension, OnlyExactlyDotBmpIsRead) {
    TempDir dir;
    const Bytes good = small8Bit().bytes();
    // The same bitmap under four names that differ only in the extension's case or its absence.
    for (const char* name : {"sheet.bmp", "sheet.Bmp", "sheet.BMP", "sheet"}) writeFile(dir / name, good);

    Image loaded;
    loadByExtension(loaded, dir / "sheet.bmp");
    EXPECT_EQ(loaded.format(), PixelFormat::Indexed8);
    EXPECT_EQ(loaded.pixels(), (std::vector<std::uint32_t>{0, 1, 2, 3, 3, 2, 1, 0}));

    // No try block: the other names must be skipped without an error and without touching the
    // image.
    for (const char* name : {"sheet.Bmp", "sheet.BMP", "sheet"}) {
        SCOPED_TRACE(name);
        Image image = sentinelImage();
        loadByExtension(image, dir / name);
        expectSameImage(image, sentinelImage());
    }
}

TEST(BmpByExtension, PngNamedBmpFailsAsABitmap) {
    TempDir dir;
    // The PNG signature and the start of an IHDR chunk, stored under a .bmp name.
    const Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    writeFile(dir / "photo.bmp", png);
    Image image = sentinelImage();
    try {
        // The extension picks the bitmap reader, which refuses the bytes for lacking the "BM" mark
        // instead of reading them as PNG.
        loadByExtension(image, dir / "photo.bmp");
        FAIL() << "no error";
    } catch (const ImageError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(dir / "photo.bmp"), std::string::npos) << message;
        EXPECT_NE(message.find("\"BM\""), std::string::npos) << message;
    }
    expectSameImage(image, sentinelImage());
}
