// Loading a source sheet: a file of another size is passed over for its
// size, and a damaged one stays the same error whether or not its size is
// the sheet's.
#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"
#include "codec/PngWriter.h"
#include "shell/LoadSheet.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chipshift {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::TempDir;

// A program whose sheets are 8 x 4.
Program eightByFour() { return {"test", "test", 8, 4, nullptr, {}, false}; }

// An 8-bit indexed picture on a 16-entry ramp. Pixel (x, y) holds (x + 3y) % 16, so (2, 1) holds
// 5.
Image picture(int w, int h) {
    return test::makeImage(w, h, PixelFormat::Indexed8, test::rampPalette(16),
                           [](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % 16); });
}

// Each call overwrites scratch.png, so the bytes are read back before the next picture is written.
Bytes pngOf(const Image& image, const TempDir& dir) {
    writePng(image, dir / "scratch.png");
    return test::readFile(dir / "scratch.png");
}

Bytes xyzOf(const Image& image) {
    // The pixel indices are copied out so the encoder gets them with the picture's own palette.
    std::vector<std::uint8_t> indices(image.pixels().begin(), image.pixels().end());
    return test::encodeXyz(image.width(), image.height(), image.palette(), indices);
}

// A 3 x 2 run-length bitmap of two runs a row.
Bytes rleThreeByTwo() {
    test::BmpBuilder b;
    b.width = 3;
    b.height = 2;
    b.bitsPerPixel = 8;
    b.compression = 1;
    b.table = test::rampPalette(4).entries();
    b.coloursUsed = 4;
    // These are RLE8 codes. Row one is 2 pixels of index 1, 1 of index 3, then 0,0 ends the line.
    // Row two is 3 pixels of index 2 and an end of line. The final 0,1 ends the bitmap.
    b.pixelData = {2, 1, 1, 3, 0, 0, 3, 2, 0, 0, 0, 1};
    return b.bytes();
}

// The offset of the first byte of the chunk type in a PNG.
std::size_t chunkAt(const Bytes& png, const char* type) {
    // Gives the first place the four letters appear as text, or npos if they never do.
    const std::string text(png.begin(), png.end());
    return text.find(type);
}

// Turns a load into text so a plain read and a sheet read can be compared. Errors become "error: "
// followed by their message.
std::string loadOutcome(const std::string& path, bool asSheet) {
    try {
        Image image;
        if (!asSheet) {
            loadByExtension(image, path);
            return "read " + std::to_string(image.width()) + " x " + std::to_string(image.height());
        }
        const SheetCheck check = loadSheet(eightByFour(), image, path);
        // A rejected sheet must leave the image empty; anything else is reported as its own
        // outcome.
        if (!check.accepted() && !image.empty()) return "a picture left behind";
        // For a sheet read the size comes from the check, so a 3 x 2 file reads as "read 3 x 2"
        // even though it is refused.
        return "read " + std::to_string(check.width) + " x " + std::to_string(check.height);
    } catch (const ImageError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(LoadSheet, AnotherSizeIsPassedOverWithTheSizeFound) {
    TempDir dir;
    const Image small = picture(3, 2);
    const std::pair<const char*, Bytes> cases[] = {
        {"small.png", pngOf(small, dir)},
        {"small.xyz", xyzOf(small)},
        {"small.bmp", test::encodeBmp(small)},
        {"runs.bmp", rleThreeByTwo()},
        {"wide.png", pngOf(picture(9, 4), dir)},
        {"tall.xyz", xyzOf(picture(8, 5))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        test::writeFile(path, bytes);
        Image plain;
        // The plain read gives the size that the check must report.
        loadByExtension(plain, path);
        // The target starts filled with a full sheet, so the check's emptying of it can be seen.
        Image source = picture(8, 4);
        const SheetCheck check = loadSheet(eightByFour(), source, path);
        EXPECT_EQ(check.verdict, SheetCheck::Verdict::WrongSize);
        EXPECT_EQ(check.width, plain.width());
        EXPECT_EQ(check.height, plain.height());
        EXPECT_TRUE(source.empty());
    }
}

TEST(LoadSheet, TheSheetSizeIsReadWhole) {
    TempDir dir;
    const Image sheet = picture(8, 4);
    for (const auto& [name, bytes] : {std::pair<const char*, Bytes>{"sheet.png", pngOf(sheet, dir)},
                                      {"sheet.xyz", xyzOf(sheet)},
                                      {"sheet.bmp", test::encodeBmp(sheet)}}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        test::writeFile(path, bytes);
        Image source;
        EXPECT_TRUE(loadSheet(eightByFour(), source, path).accepted());
        // An accepted sheet keeps every pixel of the encoded picture.
        EXPECT_EQ(source.pixels(), sheet.pixels());
    }
}

// Damage is found in a file of any size, with the same words, whether the
// file is read as a sheet (its picture not kept) or plainly.
TEST(LoadSheet, DamageOfAFileOfAnotherSizeStaysTheSameError) {
    TempDir dir;
    const Image small = picture(3, 2);
    const Bytes png = pngOf(small, dir);
    Bytes badDataCrc = png;
    // The four bytes before "IEND" are its length, so one more step back lands on the checksum
    // that ends the chunk before it.
    badDataCrc[chunkAt(png, "IEND") - 5] ^= 1;  // the last byte of the IDAT checksum
    // This keeps the "IDAT" type and only four bytes of its data.
    const Bytes cutInData(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(chunkAt(png, "IDAT") + 8));
    Bytes badRows = png;
    // Data starts four bytes after the type, so this is its third byte, past the two-byte zlib
    // header.
    badRows[chunkAt(png, "IDAT") + 6] ^= 0xFF;  // inside the compressed rows
    const Bytes xyz = xyzOf(small);
    const Bytes xyzCut(xyz.begin(), xyz.end() - 6);
    // The two decompressed sizes are one byte either side of 768 + 6, where 6 is the 3 x 2 pixel
    // count.
    const Bytes xyzLess = test::XyzBuilder{"XYZ1", 3, 2, test::zlibOf(Bytes(768 + 5, 0))}.bytes();
    const Bytes xyzMore = test::XyzBuilder{"XYZ1", 3, 2, test::zlibOf(Bytes(768 + 7, 0))}.bytes();
    // The damage is in the stream after its two-byte zlib header.
    const Bytes xyzBad = test::XyzBuilder{"XYZ1", 3, 2, {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF}}.bytes();
    const Bytes bmp = test::encodeBmp(small);
    const Bytes bmpCut(bmp.begin(), bmp.end() - 5);
    const std::pair<const char*, Bytes> cases[] = {
        {"crc.png", badDataCrc}, {"cut.png", cutInData},   {"rows.png", badRows},     {"cut.xyz", xyzCut},
        {"less.xyz", xyzLess},   {"more.xyz", xyzMore},    {"bad.xyz", xyzBad},       {"cut.bmp", bmpCut},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        test::writeFile(path, bytes);
        const std::string plain = loadOutcome(path, false);
        // The rfind at 0 checks that the plain read failed with the "error: " prefix.
        EXPECT_EQ(plain.rfind("error: ", 0), 0u) << plain;
        // Reading as a sheet gives the same text, so the damage is reported instead of a size
        // mismatch with 8 x 4.
        EXPECT_EQ(loadOutcome(path, true), plain);
    }
}

}  // namespace
}  // namespace chipshift
