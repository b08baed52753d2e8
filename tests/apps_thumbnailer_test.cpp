// The .xyz thumbnailer run as a file manager runs it ("-s %s %i %o"): the
// thumbnail's size and pixels, and no thumbnail for anything but a sound
// picture.
#include "image/Image.h"
#include "tests/support/RawPng.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace chipshift {
namespace {

using test::TempDir;

int thumbnail(const std::string& arguments) {
    const int raw = std::system((std::string(THUMBNAILER_BIN) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// A picture whose index at (x, y) names its column band and row band, so a
// thumbnail pixel shows which source pixel it came from.
std::vector<std::uint8_t> bandIndices(int w, int h) {
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) indices.push_back(static_cast<std::uint8_t>((x * 16 / w) + 16 * (y * 16 / h)));
    return indices;
}

struct SizeCase {
    int width, height, size, expectedWidth, expectedHeight;
};

TEST(Thumbnailer, FitsTheRequestedSizeKeepingTheAspect) {
    const SizeCase cases[] = {
        {480, 256, 128, 128, 68},   // a chipset, as a file manager's normal size
        {480, 256, 256, 256, 137},  // the large size
        {288, 256, 256, 256, 228},
        {100, 300, 128, 43, 128},   // taller than wide
        {96, 64, 128, 96, 64},      // already small: kept as it is
        {4096, 1, 128, 128, 1},     // never a side of 0
    };
    TempDir dir;
    const Palette palette = test::rampPalette(256);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.size));
        const std::string in = dir / "picture.xyz", out = dir / "thumb.png";
        const std::vector<std::uint8_t> indices = bandIndices(c.width, c.height);
        test::writeXyz(in, c.width, c.height, palette, indices);
        ASSERT_EQ(thumbnail("-s " + std::to_string(c.size) + " " + quoted(in) + " " + quoted(out)), 0);
        test::RawPng raw;
        test::readRaw(out, raw);
        EXPECT_EQ(int(raw.width), c.expectedWidth);
        EXPECT_EQ(int(raw.height), c.expectedHeight);
        EXPECT_EQ(raw.colorType, 3);  // indexed, with the picture's palette
        ASSERT_EQ(raw.plte.size(), 256u);
        EXPECT_EQ(raw.plte[17], palette.entries()[17]);
        // Every thumbnail pixel is the source pixel under its centre.
        for (int y = 0; y < c.expectedHeight; y += 7)
            for (int x = 0; x < c.expectedWidth; x += 5) {
                const int sx = int((std::int64_t{x} * 2 + 1) * c.width / (std::int64_t{c.expectedWidth} * 2));
                const int sy = int((std::int64_t{y} * 2 + 1) * c.height / (std::int64_t{c.expectedHeight} * 2));
                ASSERT_EQ(raw.sample(x, y), indices[std::size_t(sy) * std::size_t(c.width) + std::size_t(sx)])
                    << x << "," << y;
            }
        std::remove(out.c_str());
    }
}

TEST(Thumbnailer, GivesNoThumbnailForAnythingButASoundPicture) {
    TempDir dir;
    const Palette palette = test::rampPalette(256);
    std::vector<std::uint8_t> sound = test::encodeXyz(16, 16, palette, bandIndices(16, 16));
    std::vector<std::uint8_t> cut(sound.begin(), sound.begin() + static_cast<long>(sound.size() / 2));
    std::vector<std::uint8_t> noMagic = sound;
    noMagic[3] = '2';
    // A header of 5000 x 2: refused before anything is inflated.
    std::vector<std::uint8_t> huge = {'X', 'Y', 'Z', '1', 0x88, 0x13, 2, 0};
    const std::vector<std::uint8_t> streamOfZeros = test::zlibOfZeros(768 + 5000 * 2);
    huge.insert(huge.end(), streamOfZeros.begin(), streamOfZeros.end());
    // A stream that inflates to far more than its picture.
    std::vector<std::uint8_t> bomb = {'X', 'Y', 'Z', '1', 16, 0, 16, 0};
    const std::vector<std::uint8_t> manyZeros = test::zlibOfZeros(std::uint64_t{1} << 26);
    bomb.insert(bomb.end(), manyZeros.begin(), manyZeros.end());
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } files[] = {{"empty", {}}, {"cut short", cut}, {"no magic", noMagic}, {"5000 x 2", huge}, {"bomb", bomb}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string in = dir / "bad.xyz", out = dir / "thumb.png";
        test::writeFile(in, f.bytes);
        EXPECT_EQ(thumbnail("-s 128 " + quoted(in) + " " + quoted(out)), 1);
        EXPECT_FALSE(test::fileExists(out));
    }
    EXPECT_EQ(thumbnail("-s 128 " + quoted(dir / "missing.xyz") + " " + quoted(dir / "thumb.png")), 1);
    EXPECT_FALSE(test::fileExists(dir / "thumb.png"));
}

TEST(Thumbnailer, RefusesWrongArguments) {
    TempDir dir;
    test::writeXyz(dir / "p.xyz", 8, 8, test::rampPalette(256), bandIndices(8, 8));
    const std::string in = quoted(dir / "p.xyz"), out = quoted(dir / "t.png");
    for (const std::string& arguments : std::vector<std::string>{"-s 0 " + in + " " + out, "-s x " + in + " " + out, in, "-s", "-q " + in + " " + out,
                                         in + " " + out + " " + out})
        EXPECT_EQ(thumbnail(arguments), 64) << arguments;
    EXPECT_FALSE(test::fileExists(dir / "t.png"));
}

}  // namespace
}  // namespace chipshift
