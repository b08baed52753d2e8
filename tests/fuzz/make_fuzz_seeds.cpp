// Writes seed inputs for the loading and conversion fuzz targets into two
// folders: small bitmaps and PNGs of every depth and an 8-bit ".xyz" picture
// made by the tests' own writers ("bmpN", "pngN", "xyzN"), and real sheets
// and templates ("sheet-…", "template-…", "convert-…"): 480 x 256 chipsets
// and 288 x 256 character sheets of seeded pixel art as 8-bit bitmaps,
// palette PNGs, 24-bit PNGs and ".xyz" pictures, on the default 24-bit white
// template and on an 8-bit one with a palette.
#include "bench/SheetArt.h"
#include "codec/PngWriter.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <cstdio>
#include <string>

using namespace chipshift;

namespace {

using Bytes = std::vector<std::uint8_t>;

// writePng only writes to a path, so the bytes go through a "tmp.png" in the given folder, are
// read back, and the file is removed; every call reuses that one name.
Bytes pngBytes(const Image& image, const std::string& folder) {
    const std::string path = folder + "/tmp.png";
    writePng(image, path);
    Bytes bytes = test::readFile(path);
    std::remove(path.c_str());
    return bytes;
}

// Rebuilds the picture as 24-bit by reading each pixel's colour and packing it as r << 16 | g << 8
// | b; for example, (0x84, 0x10, 0xC6) becomes 0x8410C6. This lets a palette sheet also be saved
// as a 24-bit PNG.
Image asRgb24(const Image& image) {
    return test::makeImage(image.width(), image.height(), PixelFormat::Rgb24, {}, [&](int x, int y) {
        const Color c = image.colorAt(x, y);
        return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
    });
}

// A load input: the extension byte (see loadByExtensionInput), then the file.
enum class Ext : std::uint8_t { Bmp = 0, Png = 1, Xyz = 2 };
// The enum value is the extension byte as loadByExtensionInput reads it: 0 is even with bit 1
// clear (".bmp"), 1 is odd (".png"), and 2 is even with bit 1 set (".xyz").
void writeLoadSeed(const std::string& path, Ext ext, const Bytes& file) {
    Bytes input;
    input.reserve(1 + file.size());
    input.push_back(static_cast<std::uint8_t>(ext));
    input.insert(input.end(), file.begin(), file.end());
    test::writeFile(path, input);
}

// Template and source both go in raw, so the fuzzer starts from whole real files rather than
// generated bitmaps.
void writeConversionSeed(const std::string& path, bool actor, const Bytes& templ, const Bytes& source,
                         fuzz::SourceType sourceType) {
    test::writeFile(path, fuzz::rawConversionInput(actor, templ, source, sourceType));
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 unless exactly the two output folders are given.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds LOAD_DIR CONVERT_DIR\n");
        return 2;
    }
    const std::string loadDir = argv[1], convertDir = argv[2];
    const PixelFormat formats[] = {PixelFormat::Indexed1, PixelFormat::Indexed4, PixelFormat::Indexed8,
                                   PixelFormat::Rgb555,   PixelFormat::Rgb565,   PixelFormat::Rgb24,
                                   PixelFormat::Rgb32};
    int n = 0;
    for (PixelFormat f : formats) {
        const PixelFormatTraits t = traitsOf(f);
        // A 9 x 7 picture in each format. Values are masked with allBits so every one fits the
        // format, and indexed formats get a ramp palette of their full size so every value has an
        // entry.
        const Image img = test::makeImage(9, 7, f, t.indexed ? test::rampPalette(t.maxPaletteEntries) : Palette(),
                                          [&](int x, int y) { return std::uint32_t(x * 31 + y * 7) & t.allBits; });
        writeLoadSeed(loadDir + "/bmp" + std::to_string(n), Ext::Bmp, test::encodeBmp(img));
        writeLoadSeed(loadDir + "/png" + std::to_string(n), Ext::Png, pngBytes(img, loadDir));
        // Only the 8-bit format also gets an ".xyz" seed.
        if (f == PixelFormat::Indexed8) writeLoadSeed(loadDir + "/xyz" + std::to_string(n), Ext::Xyz, test::encodeXyz(img));

        // Conversions: well-formed template of this depth, each program.
        for (std::uint8_t program : {0, 1}) {
            // Byte 0 picks the program, and with bits 1 and 2 clear both template and source are
            // generated bitmaps. 127 and 63 are the width/2 and height/4 bytes, n % 6 cycles the
            // template depth choice over six values, and a short pattern follows.
            const std::vector<std::uint8_t> input{program, 127, 63, static_cast<std::uint8_t>(n % 6), 1, 2, 3};
            test::writeFile(convertDir + "/c" + std::to_string(n) + "_" + std::to_string(program), input);
        }
        ++n;
    }

    // Real sheets and templates.
    const Image chipset = bench::makeChipset(1);
    const Image characters = bench::makeCharacterSheet(2);
    const Bytes template8 = test::encodeBmp(bench::makeIndexedTemplate());
    const Bytes template24 =
        test::encodeBmp(test::makeImage(256, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0xFFFFFFu; }));
    // A 32 x 32 template smaller than either sheet. With x and y under 32, x ^ y stays within the
    // 256 palette entries.
    const Bytes smallTemplate8 = test::encodeBmp(test::makeImage(
        32, 32, PixelFormat::Indexed8, test::rampPalette(256), [](int x, int y) { return std::uint32_t(x ^ y); }));

    writeLoadSeed(loadDir + "/template-8bit", Ext::Bmp, template8);
    writeLoadSeed(loadDir + "/template-24bit", Ext::Bmp, template24);
    struct Sheet {
        const char* name;
        bool actor;
        // A reference: the list below names chipset and characters, which outlive the loop.
        const Image& image;
    };
    for (const Sheet& s : {Sheet{"chipset", false, chipset}, Sheet{"characters", true, characters}}) {
        const std::string stem = s.name;
        const Bytes bmp8 = test::encodeBmp(s.image);
        // png8 and png24 are made one after the other, since both pass through the same temporary
        // file.
        const Bytes png8 = pngBytes(s.image, loadDir);
        const Bytes png24 = pngBytes(asRgb24(s.image), loadDir);
        writeLoadSeed(loadDir + "/sheet-" + stem + "-8bit.bmp", Ext::Bmp, bmp8);
        writeLoadSeed(loadDir + "/sheet-" + stem + "-8bit.png", Ext::Png, png8);
        writeLoadSeed(loadDir + "/sheet-" + stem + "-24bit.png", Ext::Png, png24);
        const Bytes xyz8 = test::encodeXyz(s.image);
        writeLoadSeed(loadDir + "/sheet-" + stem + "-8bit.xyz", Ext::Xyz, xyz8);

        // Each sheet gets seven conversion seeds, pairing its 8-bit bitmap, PNG and ".xyz" and its
        // 24-bit PNG with the 8-bit, 24-bit and small templates.
        const std::string at = convertDir + "/convert-" + stem;
        using fuzz::SourceType;
        writeConversionSeed(at + "-bmp8-on-8bit", s.actor, template8, bmp8, SourceType::Bmp);
        writeConversionSeed(at + "-png8-on-8bit", s.actor, template8, png8, SourceType::Png);
        writeConversionSeed(at + "-png24-on-24bit", s.actor, template24, png24, SourceType::Png);
        writeConversionSeed(at + "-bmp8-on-24bit", s.actor, template24, bmp8, SourceType::Bmp);
        writeConversionSeed(at + "-png8-on-small-8bit", s.actor, smallTemplate8, png8, SourceType::Png);
        writeConversionSeed(at + "-xyz8-on-8bit", s.actor, template8, xyz8, SourceType::Xyz);
        writeConversionSeed(at + "-xyz8-on-24bit", s.actor, template24, xyz8, SourceType::Xyz);
    }
    return 0;
}
