// PNG output read back with libpng itself, decoding round trips, decoding
// failures the conformance corpus lacks, and the safety of replacing files.

#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"
#include "codec/PngReader.h"
#include "codec/PngWriter.h"
#include "tests/support/ByteWriting.h"
#include "tests/support/RawPng.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace chipshift {
namespace {

using test::TempDir;

using test::putBe32;
using test::putPngChunk;
using test::RawPng;
using test::readRaw;

// ---- PNG files built by hand, for damage the writer never makes ----

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& raw) {
    // compressBound gives the largest output zlib may need, and compress lowers size to the number
    // of bytes it wrote.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> out(size);
    compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    out.resize(size);
    return out;
}

struct Header {
    // Fields follow the IHDR order; the defaults describe a 1 x 1 8-bit greyscale image with the
    // standard methods.
    std::uint32_t width = 1, height = 1;
    std::uint8_t bitDepth = 8, colorType = 0, compression = 0, filter = 0, interlace = 0;
};

// A PNG of the given header, an optional PLTE and raw (filter byte included)
// row data, deflated into one IDAT.
std::vector<std::uint8_t> pngFile(const Header& h, const std::vector<std::uint8_t>& rows,
                                  const std::vector<std::uint8_t>& plte = {}) {
    // The eight-byte PNG signature.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    putBe32(ihdr, h.width);
    putBe32(ihdr, h.height);
    // Width and height go in as big-endian 32-bit values, then five one-byte fields, 13 bytes in
    // all.
    ihdr.insert(ihdr.end(), {h.bitDepth, h.colorType, h.compression, h.filter, h.interlace});
    putPngChunk(b, "IHDR", ihdr);
    // PLTE is written only when given, so a palette image can be built without one.
    if (!plte.empty()) putPngChunk(b, "PLTE", plte);
    // All rows go into a single IDAT.
    putPngChunk(b, "IDAT", deflated(rows));
    putPngChunk(b, "IEND", {});
    return b;
}

Image noiseRgb(int w, int h) {
    // A fixed seed, so every call with the same size gives the same image.
    std::uint32_t state = 12345;
    return test::makeImage(w, h, PixelFormat::Rgb24, {}, [&](int, int) {
        state = state * 1664525u + 1013904223u;
        // Shifting right by 8 leaves 24 bits, which fit Rgb24.
        return state >> 8;
    });
}

bool sameImage(const Image& a, const Image& b) {
    // Equal only when size, format, palette and every pixel match.
    return a.width() == b.width() && a.height() == b.height() && a.format() == b.format() &&
           a.palette() == b.palette() && a.pixels() == b.pixels();
}

void expectErrorNaming(const std::string& path, const std::function<void()>& action) {
    try {
        // Passes only if action throws an ImageError whose message contains path; any other
        // exception propagates.
        action();
        ADD_FAILURE() << "no error for " << path;
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

// ---- output table ----

using WriteCase = test::PngOutputCase;

class PngOutputFormat : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PngOutputFormat, WritesOwnFormatWithoutTransparency) {
    const WriteCase c = GetParam();
    // The odd width of 37 leaves a part-filled last byte at 1 and 4 bits.
    const int w = 37, h = 5;
    // Direct formats have their values masked to the format's bits; indexed formats instead wrap
    // at the palette size.
    const std::uint32_t mask = traitsOf(c.format).allBits;
    std::uint32_t state = 99;
    const Image image = test::makeImage(w, h, c.format, test::rampPalette(c.paletteEntries), [&](int x, int y) {
        // Every value of the small formats appears, then noise (with the
        // ignored top bit of 5-5-5 and the fourth byte of 32-bit set at times).
        state = state * 1103515245u + 12345u;
        const std::uint32_t v = y == 0 ? std::uint32_t(x) : state;
        return c.paletteEntries ? v % std::uint32_t(c.paletteEntries) : v & mask;
    });
    TempDir dir;
    const std::string path = dir / "out.png";
    writePng(image, path);

    RawPng raw;
    // readRaw reads the file through libpng, independent of the reader under test.
    ASSERT_NO_FATAL_FAILURE(readRaw(path, raw));
    EXPECT_EQ(raw.width, png_uint_32(w));
    EXPECT_EQ(raw.height, png_uint_32(h));
    EXPECT_EQ(raw.bitDepth, c.bitDepth);
    EXPECT_EQ(raw.colorType, c.colorType);
    EXPECT_EQ(raw.interlace, PNG_INTERLACE_NONE);
    // No transparency chunk is written for any format.
    EXPECT_FALSE(raw.hasTrns);
    EXPECT_EQ(raw.plte.size() * 3, std::size_t(c.paletteEntries) * 3);  // 768 bytes for 256 entries
    // The PLTE holds exactly the image's palette, in order.
    EXPECT_EQ(raw.plte, image.palette().entries());
    test::expectPixelsAsWritten(image, raw);
}

INSTANTIATE_TEST_SUITE_P(Formats, PngOutputFormat, ::testing::ValuesIn(test::pngOutputTable()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngOutput, FullAndLowChannelsWidenByRepeatingTopBits) {
    // Rgb565: red 31, green 1, blue 16 -> 255, 4, 132; Rgb555: 1, 31, 0 -> 8, 255, 0.
    const Image i565 = test::makeImage(1, 1, PixelFormat::Rgb565, {}, [](int, int) { return (31u << 11) | (1u << 5) | 16u; });
    // 0x8000 sets the top bit that 5-5-5 leaves unused, and the written row shows it dropped; red
    // 1 gives 8 + 0 = 8.
    const Image i555 = test::makeImage(1, 1, PixelFormat::Rgb555, {}, [](int, int) { return 0x8000u | (1u << 10) | (31u << 5); });
    TempDir dir;
    writePng(i565, dir / "a.png");
    writePng(i555, dir / "b.png");
    RawPng a, b;
    ASSERT_NO_FATAL_FAILURE(readRaw(dir / "a.png", a));
    ASSERT_NO_FATAL_FAILURE(readRaw(dir / "b.png", b));
    EXPECT_EQ(a.rows[0], (std::vector<std::uint8_t>{255, 4, 132}));
    EXPECT_EQ(b.rows[0], (std::vector<std::uint8_t>{8, 255, 0}));
}

TEST(PngOutput, ThirtyTwoBitGivesSamePixelDataAsTwentyFourBit) {
    const Image rgb24 = noiseRgb(19, 7);
    std::vector<std::uint32_t> withFourth = rgb24.pixels();
    // 0xA5 in the fourth byte of every pixel must not reach the file.
    for (auto& v : withFourth) v |= 0xA5000000u;
    Image rgb32;
    rgb32.assign(19, 7, PixelFormat::Rgb32, {}, withFourth);
    TempDir dir;
    writePng(rgb24, dir / "24.png");
    writePng(rgb32, dir / "32.png");
    RawPng a, b;
    ASSERT_NO_FATAL_FAILURE(readRaw(dir / "24.png", a));
    ASSERT_NO_FATAL_FAILURE(readRaw(dir / "32.png", b));
    // Identical rows show 32-bit output drops the fourth byte.
    EXPECT_EQ(a.rows, b.rows);
}

TEST(PngOutput, LowDepthRowsRoundTripAtEveryPackingWidth) {
    TempDir dir;
    for (PixelFormat f : {PixelFormat::Indexed1, PixelFormat::Indexed4})
        for (int w : {1, 7, 8, 9, 15, 16, 17}) {
            // The palette size is the format's maximum: 2 at 1 bit, 16 at 4 bits.
            const int entries = traitsOf(f).maxPaletteEntries;
            const Image image = test::makeImage(w, 3, f, test::rampPalette(entries, w),
                                                [&](int x, int y) { return std::uint32_t(x * 5 + y * 3 + w) % entries; });
            const std::string path = dir / (std::to_string(w) + ".png");
            writePng(image, path);
            Image back;
            readPng(back, path);
            // Writing and then reading back with the project's own reader must give the same
            // image.
            EXPECT_TRUE(sameImage(back, image)) << "format " << int(f) << " width " << w;
        }
}

TEST(PngOutput, IndexBeyondPaletteIsWrittenWithBlackPaddingAndReadBackKept) {
    const Palette three(std::vector<Color>{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}});
    // Index 9 at x = 3 lies past the three-colour palette.
    const Image image = test::makeImage(4, 1, PixelFormat::Indexed8, three, [](int x, int) { return x == 3 ? 9u : std::uint32_t(x); });
    TempDir dir;
    writePng(image, dir / "pad.png");
    RawPng raw;
    ASSERT_NO_FATAL_FAILURE(readRaw(dir / "pad.png", raw));
    // The PLTE grows to 9 + 1 = 10 entries so the index stays valid in the file.
    ASSERT_EQ(raw.plte.size(), 10u);
    EXPECT_EQ(raw.plte[2], (Color{70, 80, 90}));
    // Entries added past the palette are black.
    EXPECT_EQ(raw.plte[9], (Color{0, 0, 0}));

    // A file whose PLTE is shorter than its indices: the index stays.
    const std::vector<std::uint8_t> bytes = pngFile({2, 1, 8, 3}, {0, 1, 7}, {1, 2, 3, 4, 5, 6});
    Image back;
    readPngBytes(back, bytes.data(), bytes.size(), "short.png");
    EXPECT_EQ(back.palette().size(), 2);
    EXPECT_EQ(back.pixels(), (std::vector<std::uint32_t>{1, 7}));
    // Index 7 has no entry, so its colour reads as black.
    EXPECT_EQ(back.colorAt(1, 0), (Color{0, 0, 0}));
}

TEST(PngOutput, EmptyImageIsRefusedAndNothingCreated) {
    TempDir dir;
    const std::string path = dir / "empty.png";
    // writePng must throw an error naming the path for an image with no pixels.
    expectErrorNaming(path, [&] { writePng(Image{}, path); });
    // Nothing, not even a temporary, is left in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// ---- decoding ----

TEST(PngDecoding, SixteenBitSamplesGiveTheirHighByteNeverRounded) {
    // Colour type 2 at 16 bits: one row, filter 0, then red 0x12AB, green 0x34FF and blue 0x5680.
    const std::vector<std::uint8_t> rgb = pngFile({1, 1, 16, 2}, {0, 0x12, 0xAB, 0x34, 0xFF, 0x56, 0x80});
    const std::vector<std::uint8_t> grey = pngFile({1, 1, 16, 0}, {0, 0xD5, 0xFF});
    Image a, b;
    readPngBytes(a, rgb.data(), rgb.size(), "rgb16.png");
    readPngBytes(b, grey.data(), grey.size(), "grey16.png");
    EXPECT_EQ(a.format(), PixelFormat::Rgb24);
    // Only high bytes are taken: 0x34FF gives 0x34, not the 0x35 rounding would give.
    EXPECT_EQ(a.pixel(0, 0), 0x123456u);
    // 16-bit greyscale reads as 8-bit indexed, 0xD5FF giving 0xD5.
    EXPECT_EQ(b.format(), PixelFormat::Indexed8);
    EXPECT_EQ(b.pixel(0, 0), 0xD5u);
}

struct BadFile {
    const char* name;
    // An empty optional means no file is written, so the path is missing.
    std::optional<std::vector<std::uint8_t>> bytes;  // none: the file is missing
};

// A valid file with a text chunk inserted after IHDR that claims 2 GiB.
std::vector<std::uint8_t> hugeTextChunk() {
    TempDir dir;
    writePng(noiseRgb(4, 4), dir / "whole.png");
    std::vector<std::uint8_t> b = test::readFile(dir / "whole.png");
    const std::vector<std::uint8_t> chunk{0x7F, 0xFF, 0xFF, 0xF0, 'i', 'T', 'X', 't', 'T', 'i', 't', 'l', 'e', 0};
    // Inserted at 8 + 25: past the eight-byte signature and the IHDR chunk's 4-byte length, 4-byte
    // type, 13 data bytes and 4-byte CRC.
    b.insert(b.begin() + 8 + 25, chunk.begin(), chunk.end());
    return b;
}

// A valid file with a text chunk before its header, where it may not be.
std::vector<std::uint8_t> textBeforeHeader() {
    std::vector<std::uint8_t> b = pngFile({2, 1, 8, 0}, {0, 1, 2});
    std::vector<std::uint8_t> chunk;
    putPngChunk(chunk, "tEXt", {'T', 'i', 't', 'l', 'e', 0, 'x'});
    // Offset 8 is right after the signature, ahead of IHDR.
    b.insert(b.begin() + 8, chunk.begin(), chunk.end());
    return b;
}

std::vector<std::uint8_t> cutShort() {
    TempDir dir;
    writePng(noiseRgb(64, 64), dir / "whole.png");
    std::vector<std::uint8_t> b = test::readFile(dir / "whole.png");
    // Halving a 64 x 64 noise file ends it inside the image data.
    b.resize(b.size() / 2);
    return b;
}

TEST(PngDecoding, DamagedFilesFailNamingThePathAndLeaveTheImage) {
    // Two rows of a 2-wide greyscale image, each a filter byte 0 and two samples.
    const std::vector<std::uint8_t> twoGreyRows = {0, 1, 2, 0, 3, 4};
    // The row filter case puts 5 where the second row's filter byte goes, beyond the five filters
    // PNG defines (0 to 4), and "too few rows of data" claims three rows while giving two.
    const std::vector<BadFile> cases = {
        {"missing", std::nullopt},
        {"empty", std::vector<std::uint8_t>{}},
        {"signature only", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
        {"image data cut short", cutShort()},
        {"undefined row filter", pngFile({2, 2, 8, 0}, {0, 1, 2, 5, 3, 4})},
        {"undefined compression method", pngFile({2, 2, 8, 0, 1}, twoGreyRows)},
        {"undefined filter method", pngFile({2, 2, 8, 0, 0, 1}, twoGreyRows)},
        {"undefined interlace method", pngFile({2, 2, 8, 0, 0, 0, 2}, twoGreyRows)},
        {"too few rows of data", pngFile({2, 3, 8, 0}, twoGreyRows)},
        {"chunk longer than the file", hugeTextChunk()},
        {"text chunk before the header", textBeforeHeader()},
        {"palette image without PLTE", pngFile({2, 2, 8, 3}, twoGreyRows)},
        {"bitmap named .png",
         test::encodeBmp(test::makeImage(2, 2, PixelFormat::Rgb24, {}, [](int x, int) { return std::uint32_t(x); }))},
    };
    TempDir dir;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / (std::string(c.name) + ".png");
        if (c.bytes) test::writeFile(path, *c.bytes);
        // A non-empty 4-bit image as the target, compared again after the failed load.
        const Image before = test::makeImage(2, 1, PixelFormat::Indexed4, test::rampPalette(3), [](int x, int) { return std::uint32_t(x); });
        Image image = before;
        // The .png name routes every case, the bitmap included, to the PNG reader.
        expectErrorNaming(path, [&] { loadByExtension(image, path); });
        EXPECT_TRUE(sameImage(image, before));
    }
}

TEST(PngDecoding, OnlyTheExactLowerCaseExtensionIsRead) {
    const Image image = noiseRgb(3, 2);
    TempDir dir;
    writePng(image, dir / "a.png");
    writePng(image, dir / "a.PNG");
    Image lower, upper;
    loadByExtension(lower, dir / "a.png");
    loadByExtension(upper, dir / "a.PNG");
    EXPECT_TRUE(sameImage(lower, image));
    // a.PNG is not read: the image stays empty with no format.
    EXPECT_TRUE(upper.empty());
    EXPECT_EQ(upper.format(), PixelFormat::None);
}

// ---- replacing files safely ----

std::vector<std::string> folderEntries(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path)) names.push_back(e.path().filename().string());
    // Sorted so comparisons do not depend on the order the folder is listed in.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Keeps only the permission and special bits; if stat fails, st stays zeroed and the result is
    // 0.
    return st.st_mode & 07777;
}

// Makes every write past `bytes` fail with EFBIG for as long as it lives.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ turns a write past the limit from a signal that would end the process into
    // a failed write; the hard limit is left as it was.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the saved limit and the earlier signal handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(PngReplacing, ExistingFileIsReplacedKeepingItsPermissions) {
    TempDir dir;
    const std::string path = dir / "out.png";
    test::writeFile(path, {1, 2, 3});
    ::chmod(path.c_str(), 0640);
    const Image image = noiseRgb(5, 4);
    writePng(image, path);
    Image back;
    readPng(back, path);
    EXPECT_TRUE(sameImage(back, image));
    EXPECT_EQ(modeOf(path), mode_t(0640));
    // Only the final file remains, with no temporary beside it.
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"out.png"});
}

TEST(PngReplacing, NewFileTakesTheUsualCreateMode) {
    TempDir dir;
    // A new file takes mode 0666 less the umask: 022 gives 0644 and 077 gives 0600.
    const mode_t saved = ::umask(022);
    writePng(noiseRgb(2, 2), dir / "a.png");
    ::umask(077);
    writePng(noiseRgb(2, 2), dir / "b.png");
    ::umask(saved);
    EXPECT_EQ(modeOf(dir / "a.png"), mode_t(0644));
    EXPECT_EQ(modeOf(dir / "b.png"), mode_t(0600));
}

TEST(PngReplacing, FailedWriteLeavesTheEarlierFileAndNoTemporary) {
    TempDir dir;
    const std::string path = dir / "out.png";
    const Image small = noiseRgb(4, 4);
    writePng(small, path);
    const std::vector<std::uint8_t> earlier = test::readFile(path);
    {
        // Scoped so the limit is lifted before the earlier file is read back.
        FileSizeLimit limit(4096);  // the noise below compresses to far more
        expectErrorNaming(path, [&] { writePng(noiseRgb(200, 200), path); });
    }
    // The earlier file is byte for byte as it was before the failed write.
    EXPECT_EQ(test::readFile(path), earlier);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"out.png"});
}

TEST(PngReplacing, ReadOnlyFileIsRefusedAndUnchangedEvenForRoot) {
    TempDir dir;
    const std::string path = dir / "locked.png";
    test::writeFile(path, {7, 7, 7});
    ::chmod(path.c_str(), 0444);
    // A process running as root can still open a 0444 file for writing, so the expected refusal
    // cannot rest on the permission bits alone.
    expectErrorNaming(path, [&] { writePng(noiseRgb(3, 3), path); });
    EXPECT_EQ(test::readFile(path), (std::vector<std::uint8_t>{7, 7, 7}));
    EXPECT_EQ(modeOf(path), mode_t(0444));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"locked.png"});
}

TEST(PngReplacing, MissingFolderOrAFolderPathIsRefusedNamingThePath) {
    TempDir dir;
    ::mkdir((dir / "sub").c_str(), 0755);
    // A missing parent folder, an existing folder, and the same folder with a trailing slash.
    for (const std::string& path : {dir / "gone/out.png", dir / "sub", dir / "sub/"}) {
        SCOPED_TRACE(path);
        expectErrorNaming(path, [&] { writePng(noiseRgb(3, 3), path); });
    }
    // Failed writes leave no temporary in either folder.
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(dir / "sub"));
}

}  // namespace
}  // namespace chipshift
