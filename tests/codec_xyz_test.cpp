// The ".xyz" reader: the decoded palette and pixels, that a picture loads
// exactly as its 8-bit bitmap twin, and the damaged and hostile files it must
// refuse without inflating more than the picture can hold.

#include "codec/BmpReader.h"
#include "codec/ImageError.h"
#include "codec/XyzReader.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace chipshift;
using namespace chipshift::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// 256 different colours, none repeated, so a palette read in the wrong order
// or channel order shows.
Palette fullPalette() {
    std::vector<Color> entries;
    for (int i = 0; i < 256; ++i)
        entries.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>((i * 7 + 3) & 0xFF)});
    return Palette(std::move(entries));
}

// Indices of an odd-width picture that use both ends of the palette.
Bytes indicesOf(int w, int h) {
    Bytes px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(static_cast<std::uint8_t>((x * 53 + y * 101 + 255 * (x == 0)) & 0xFF));
    return px;
}

// The peak resident size of this process in KiB, from a given field of
// /proc/self/status; -1 when it cannot be read.
long statusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

}  // namespace

TEST(XyzRead, DecodesPaletteAndPixelsRowsTopToBottom) {
    const int w = 5, h = 3;
    const Bytes indices = indicesOf(w, h);
    Bytes file = encodeXyz(w, h, fullPalette(), indices);

    Image image;
    readXyzBytes(image, file.data(), file.size(), "sheet.xyz");
    EXPECT_EQ(image.width(), w);
    EXPECT_EQ(image.height(), h);
    EXPECT_EQ(image.format(), PixelFormat::Indexed8);
    EXPECT_EQ(image.palette(), fullPalette());
    EXPECT_EQ(image.pixels(), std::vector<std::uint32_t>(indices.begin(), indices.end()));
    EXPECT_EQ(image.pixel(0, 0), 255u);
    EXPECT_EQ(image.pixel(1, 0), 53u);
    EXPECT_EQ(image.pixel(1, 1), 154u);

    // Bytes after the end of the stream are ignored.
    file.insert(file.end(), {'t', 'a', 'i', 'l'});
    Image trailing;
    readXyzBytes(trailing, file.data(), file.size(), "sheet.xyz");
    expectSameImage(trailing, image);
}

// The same pixels and palette as an 8-bit bitmap with a full colour table
// (rows padded and stored bottom-up) load to the same image, and neither
// load gives an image a drawing surface or takes one away.
TEST(XyzRead, LoadsExactlyAsItsEightBitBitmapTwin) {
    TempDir dir;
    const int w = 7, h = 4;
    const Bytes indices = indicesOf(w, h);
    writeXyz(dir / "twin.xyz", w, h, fullPalette(), indices);
    BmpBuilder bmp;
    bmp.width = w;
    bmp.height = h;
    bmp.bitsPerPixel = 8;
    bmp.table = fullPalette().entries();
    bmp.pixelData = packRows(std::vector<std::uint32_t>(indices.begin(), indices.end()), w, h, 8, false);
    writeFile(dir / "twin.bmp", bmp.bytes());

    for (const bool surface : {false, true}) {
        SCOPED_TRACE(surface ? "into an image with a surface" : "into a fresh image");
        Image fromXyz, fromBmp;
        if (surface) {
            fromXyz.markSurface();
            fromBmp.markSurface();
        }
        readXyz(fromXyz, dir / "twin.xyz");
        readBmp(fromBmp, dir / "twin.bmp");
        expectSameImage(fromXyz, fromBmp);
        EXPECT_EQ(fromXyz.palette().size(), 256);
        EXPECT_EQ(fromXyz.hasSurface(), surface);
        EXPECT_EQ(fromBmp.hasSurface(), surface);
    }
}

TEST(XyzHostile, RefusedWithAClearErrorNamingThePathAndTheImageLeftAlone) {
    const int w = 5, h = 3;
    const std::size_t expected = 768 + w * h;
    const Bytes content = xyzContent(fullPalette(), indicesOf(w, h));
    const Bytes stream = zlibOf(content);
    const auto file = [](Bytes s, std::uint16_t width, std::uint16_t height, std::string sig = "XYZ1") {
        XyzBuilder b;
        b.signature = std::move(sig);
        b.width = width;
        b.height = height;
        b.stream = std::move(s);
        return b.bytes();
    };
    const auto xyz = [&](Bytes s) { return file(std::move(s), w, h); };
    const auto head = [](const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); };
    const auto flipped = [&](std::size_t at) {
        Bytes s = stream;
        s[at] ^= 0xFF;
        return s;
    };
    Bytes badBlockType = stream;
    badBlockType[2] = 0xFF;  // the first block of the deflate data says "final, type 3"

    struct Case {
        std::string name;
        Bytes bytes;
        std::string hint;  // the reason the message must give
    };
    const std::vector<Case> cases{
        {"empty file", {}, "\"XYZ1\""},
        {"signature cut short", {'X', 'Y', 'Z'}, "\"XYZ1\""},
        {"another signature", file(stream, w, h, "XYZ2"), "\"XYZ1\""},
        {"signature in lower case", file(stream, w, h, "xyz1"), "\"XYZ1\""},
        {"a bitmap", BmpBuilder{}.bytes(), "\"XYZ1\""},
        {"header cut short", head(xyz({}), 7), "header cut short"},
        {"width 0", file(stream, 0, h), "invalid size 0 x 3"},
        {"height 0", file(stream, w, 0), "invalid size 5 x 0"},
        {"no stream", xyz({}), "cut short"},
        {"stream cut in its header", xyz(head(stream, 1)), "cut short"},
        {"stream cut in the middle", xyz(head(stream, stream.size() / 2)), "cut short"},
        {"stream cut in its check value", xyz(head(stream, stream.size() - 1)), "cut short"},
        {"damaged stream header", xyz(flipped(0)), "damaged"},
        {"stream with a preset dictionary", xyz({0x78, 0xBB, 0, 0, 0, 1, 0x03, 0x00}), "dictionary"},
        {"invalid block type", xyz(badBlockType), "damaged"},
        {"wrong check value", xyz(flipped(stream.size() - 1)), "damaged"},
        {"not a zlib stream at all", xyz(content), "damaged"},
        {"inflates to one byte too few", xyz(zlibOf(head(content, expected - 1))), "inflates to 782 bytes instead of 783"},
        {"inflates to the palette only", xyz(zlibOf(head(content, 768))), "instead of"},
        {"inflates to nothing", xyz(zlibOf({})), "inflates to 0 bytes"},
        {"inflates to one byte too many", xyz(zlibOf([&] { Bytes c = content; c.push_back(0); return c; }())),
         "more than the 783 bytes"},
        {"palette and indices for a larger picture", file(stream, w, h - 1), "more than"},
    };

    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "hostile.xyz";
        writeFile(path, c.bytes);
        Image image = sentinelImage();
        try {
            readXyz(image, path);
            ADD_FAILURE() << "no error";
        } catch (const ImageTooLarge& e) {
            ADD_FAILURE() << "a damaged file is not a wrong size: " << e.what();
        } catch (const ImageError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.hint), std::string::npos) << message;
        }
        expectSameImage(image, sentinelImage());
    }
}

// A size over the limit is a wrong size, told apart from damage, and found
// from the header alone: the stream is not even looked at.
TEST(XyzHostile, SizeOverTheLimitIsTooLargeBeforeInflating) {
    const auto side = static_cast<std::uint16_t>(kMaxImageSide);
    for (const auto& [width, height] : {std::pair<std::uint16_t, std::uint16_t>{side + 1, 1}, {1, side + 1}, {65535, 65535}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        XyzBuilder b;
        b.width = width;
        b.height = height;
        b.stream = {0xDE, 0xAD};  // damaged, but never inflated
        const Bytes bytes = b.bytes();
        Image image = sentinelImage();
        try {
            readXyzBytes(image, bytes.data(), bytes.size(), "huge.xyz");
            ADD_FAILURE() << "no error";
        } catch (const ImageTooLarge& e) {
            EXPECT_EQ(e.width(), width);
            EXPECT_EQ(e.height(), height);
            EXPECT_NE(std::string(e.what()).find("huge.xyz"), std::string::npos) << e.what();
        }
        expectSameImage(image, sentinelImage());
    }
}

// A small file whose stream would inflate to 100 MB is refused once it gives
// more than the picture holds, without the rest ever being produced or held.
TEST(XyzHostile, StreamOfAHundredMegabytesIsRefusedWithoutInflatingIt) {
    XyzBuilder b;
    b.width = 4;
    b.height = 4;
    b.stream = zlibOfZeros(100'000'000);
    const Bytes bytes = b.bytes();
    ASSERT_LT(bytes.size(), 1u << 20);

    // The peak resident size is reset where the kernel allows it, so that the
    // read's own peak shows.
    const bool peakReset = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush);
    const long before = statusKib("VmRSS");

    Image image = sentinelImage();
    try {
        readXyzBytes(image, bytes.data(), bytes.size(), "bomb.xyz");
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("bomb.xyz"), std::string::npos) << message;
        EXPECT_NE(message.find("more than the 784 bytes"), std::string::npos) << message;
    }
    expectSameImage(image, sentinelImage());

    const long peak = statusKib("VmHWM");
    if (peakReset && before > 0 && peak > 0) {
        EXPECT_LT(peak - before, 32 * 1024) << "KiB above the resident size before";
    }
}

TEST(XyzFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.xyz").c_str(), 0600), 0);  // opening it to read could block for ever
    std::filesystem::create_directory(dir / "folder.xyz");
    for (const std::string name : {"fifo.xyz", "folder.xyz", "missing.xyz"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        Image image = sentinelImage();
        try {
            readXyz(image, path);
            ADD_FAILURE() << "no error";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        expectSameImage(image, sentinelImage());
    }
}
