/*
 * Gives tests temporary folders, a BMP encoder of their own, file reading and writing,
 * deterministic palettes and noise sheets, and image comparison. encodeBmp feeds writeBmp, through
 * which writeNoiseSheets writes its sheets and chipset; TempDir removes its folder on destruction,
 * even after a test has taken permissions away.
 */
#include "tests/support/TestSupport.h"

#include "tests/support/ByteWriting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace chipshift::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chipshift-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so path_ names a
    // folder that exists and belongs to this TempDir alone.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Errors land in ec and are ignored, so the destructor never throws.
    std::error_code ec;
    // Give back write permission that a test may have taken away, so the
    // folder can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Only adds owner rights; nofollow keeps a link from passing the change to its target.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add |
                                         std::filesystem::perm_options::nofollow, ec);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::uint8_t> encodeBmp(const Image& image) {
    const PixelFormatTraits t = traitsOf(image.format());
    const int bpp = t.bitsPerPixel;
    // Only Rgb565 is written with bit fields, compression 3 and three masks after the 40-byte
    // header; 16-bit Rgb555 goes out with compression 0.
    const bool fields565 = image.format() == PixelFormat::Rgb565;
    const int w = image.width(), h = image.height();
    // Rows round up to 4 bytes: width 3 at 24 bits is 72 bits, giving 12 bytes.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(w) * bpp + 31) / 32) * 4;
    const std::uint32_t colours = t.indexed ? static_cast<std::uint32_t>(image.palette().size()) : 0;
    // Pixels start after file header, info header, masks and colour table: 14 + 40 + 1024 = 1078
    // for 256 colours.
    const std::uint32_t headerBytes = 14 + 40 + (fields565 ? 12 : 0) + colours * 4;
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    putLe32(b, headerBytes + rowBytes * h);
    putLe32(b, 0);
    putLe32(b, headerBytes);
    putLe32(b, 40);
    putLe32(b, static_cast<std::uint32_t>(w));
    putLe32(b, static_cast<std::uint32_t>(h));
    putLe16(b, 1);
    putLe16(b, static_cast<unsigned>(bpp));
    putLe32(b, fields565 ? 3 : 0);
    putLe32(b, rowBytes * h);
    putLe32(b, 2835);
    putLe32(b, 2835);
    putLe32(b, colours);
    putLe32(b, 0);
    if (fields565) {
        putLe32(b, 0xF800);
        putLe32(b, 0x07E0);
        putLe32(b, 0x001F);
    }
    for (const Color& c : image.palette().entries()) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
    // Stored bottom-up, so the image's last row comes first; padding stays zero.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = image.pixel(x, y);
            switch (bpp) {
                // At 1 and 4 bits the leftmost pixel takes the highest bits, and values are masked
                // to that width.
                case 1: row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8)); break;
                case 4: row[x / 2] |= static_cast<std::uint8_t>((v & 15) << (x % 2 ? 0 : 4)); break;
                case 8: row[x] = static_cast<std::uint8_t>(v); break;
                case 16:
                    row[2 * x] = static_cast<std::uint8_t>(v);
                    row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                    break;
                // Low byte first, so 0xRRGGBB goes out blue, green, red.
                case 24:
                    row[3 * x] = static_cast<std::uint8_t>(v);
                    row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                    row[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
                    break;
                case 32:
                    for (int k = 0; k < 4; ++k) row[4 * x + k] = static_cast<std::uint8_t>(v >> (8 * k));
                    break;
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream failed and throws.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void writeBmp(const Image& image, const std::string& path) { writeFile(path, encodeBmp(image)); }

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

Palette rampPalette(int n, int seed) {
    std::vector<Color> entries;
    for (int i = 0; i < n; ++i) {
        const int v = i + seed * 7;
        // Blue is the index, so up to 256 entries are distinct; seed shifts v by 7 per step: seed
        // 4, i 0 gives v 28, red 32, green 151.
        entries.push_back({static_cast<std::uint8_t>((v * 37) % 251), static_cast<std::uint8_t>((v * 91 + 13) % 241),
                           static_cast<std::uint8_t>(i)});
    }
    return Palette(std::move(entries));
}

void writeNoiseSheets(const std::string& folder, int count, const std::string& chipset, std::uint32_t seed) {
    std::uint32_t state = seed;
    // One state runs through every sheet and then the chipset, so the images differ and the set
    // depends only on seed and the order makeImage asks for pixels; the shift leaves 24 bits.
    const auto noise = [&](int, int) { return (state = state * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < count; ++i)
        writeBmp(makeImage(288, 256, PixelFormat::Rgb24, {}, noise), folder + "/s" + std::to_string(i) + ".bmp");
    writeBmp(makeImage(480, 256, PixelFormat::Rgb24, {}, noise), chipset);
}

Image sentinelImage() {
    return makeImage(3, 2, PixelFormat::Rgb24, {}, [](int x, int y) { return distinctRgb(x, y, 9); });
}

void expectSameImage(const Image& a, const Image& b) {
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    EXPECT_EQ(a.format(), b.format());
    EXPECT_EQ(a.palette(), b.palette());
    // EXPECT rather than ASSERT, so every differing property is reported.
    EXPECT_EQ(a.pixels(), b.pixels());
}

}  // namespace chipshift::test
