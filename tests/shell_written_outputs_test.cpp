// Every output of both programs, written as a PNG file and read back by
// libpng alone, is the image the converter made: the same pixels, bit depth
// 8, colour type 2 for the 24-bit template and 3 with every palette entry
// for the 8-bit one, and no tRNS. The sheets are pixel art of a few colours
// with repeated tiles, as the writer's encoder is tuned for, so its long and
// far matches and its repeated rows are all taken.

#include "charchip/CharChipConverter.h"
#include "codec/PngWriter.h"
#include "codec/Template.h"
#include "mapchip/MapChipConverter.h"
#include "tests/support/MemoryOutput.h"
#include "tests/support/RawPng.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace chipshift {
namespace {

using test::makeImage;

// A sheet of 16 x 16 tiles drawn from six motifs of five colours each,
// some motifs mirrored, in a fixed random order.
Image pixelArtSheet(int width, int height) {
    std::mt19937 rng(2024);
    std::vector<std::vector<std::uint32_t>> motifs(6, std::vector<std::uint32_t>(256));
    for (auto& m : motifs) {
        const std::uint32_t base = rng() & 0xFFFFFF;
        for (auto& v : m) v = (base + 0x0B0905u * (rng() % 5)) & 0xFFFFFF;
    }
    std::vector<int> tileOf(static_cast<std::size_t>((width / 16) * (height / 16)));
    for (auto& t : tileOf) t = static_cast<int>(rng() % 12);
    return makeImage(width, height, PixelFormat::Rgb24, {}, [&](int x, int y) {
        const int t = tileOf[static_cast<std::size_t>((y / 16) * (width / 16) + x / 16)];
        const int tx = t >= 6 ? 15 - x % 16 : x % 16;
        return motifs[static_cast<std::size_t>(t % 6)][static_cast<std::size_t>((y % 16) * 16 + tx)];
    });
}

struct ProgramCase {
    const char* name;
    int width, height;
    std::function<void(const Image&, Image&, Image&, const Template&, OutputSink&)> convert;
    bool indexedTemplate;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class WrittenOutputs : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(WrittenOutputs, ReadBackByLibpngAsTheConverterMadeThem) {
    const ProgramCase& c = GetParam();
    test::TempDir dir;
    const Image templ = c.indexedTemplate
                            ? makeImage(256, 256, PixelFormat::Indexed8, test::rampPalette(256, 4),
                                        [](int x, int y) { return std::uint32_t((x / 8 + y / 8) % 256); })
                            : makeImage(256, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0xFFFFFFu; });
    test::writeBmp(templ, dir / "moto.bmp");

    Image first, second;
    test::MemoryOutput out;
    c.convert(pixelArtSheet(c.width, c.height), first, second, Template(dir / "moto.bmp"), out);
    ASSERT_FALSE(out.suffixes().empty());

    for (const std::string& suffix : out.suffixes()) {
        SCOPED_TRACE(suffix);
        const Image& image = out.image(suffix);
        ASSERT_EQ(image.format(), templ.format());
        const std::string path = dir / ("out" + suffix);
        writePng(image, path);
        test::RawPng raw;
        test::readRaw(path, raw);
        EXPECT_EQ(raw.bitDepth, 8);
        EXPECT_EQ(raw.colorType, c.indexedTemplate ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB);
        EXPECT_EQ(raw.interlace, PNG_INTERLACE_NONE);
        EXPECT_FALSE(raw.hasTrns);
        if (c.indexedTemplate) EXPECT_EQ(raw.plte, templ.palette().entries());
        else EXPECT_TRUE(raw.plte.empty());
        test::expectPixelsAsWritten(image, raw);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothProgramsBothTemplates, WrittenOutputs,
    ::testing::Values(ProgramCase{"mapforge_24bit", 480, 256, mapchip::convertSheet, false},
                      ProgramCase{"mapforge_8bit", 480, 256, mapchip::convertSheet, true},
                      ProgramCase{"actorforge_24bit", 288, 256, charchip::convertSheet, false},
                      ProgramCase{"actorforge_8bit", 288, 256, charchip::convertSheet, true}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chipshift
