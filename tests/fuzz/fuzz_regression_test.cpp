// Replays every saved fuzz input (crashes and hangs found, kept as regression
// cases) through both fuzzed entry points.
#include "codec/PngWriter.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Target>
void replay(const char* sub, Target target) {
    const fs::path dir = fs::path(CHIPSHIFT_FUZZ_DIR) / "regressions" / sub;
    if (!fs::exists(dir)) GTEST_SKIP() << "no saved inputs in " << dir;
    for (const auto& e : fs::directory_iterator(dir)) {
        SCOPED_TRACE(e.path().string());
        const auto bytes = bytesOf(e.path());
        target(bytes.data(), bytes.size());
    }
}

TEST(FuzzRegressions, LoadInputs) { replay("load", &fuzz::loadByExtensionInput); }
TEST(FuzzRegressions, ConversionInputs) { replay("convert", &fuzz::conversionInput); }
TEST(FuzzRegressions, DeflateInputs) { replay("deflate", &fuzz::deflateInput); }

// A few hand-made inputs that drive the conversion path all the way through
// with each template depth, so the replay is never empty.
TEST(FuzzRegressions, WellFormedConversions) {
    for (std::uint8_t program : {0, 1})
        for (std::uint8_t depth = 0; depth < 6; ++depth) {
            const std::uint8_t input[] = {program, 127, 63, depth, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            fuzz::conversionInput(input, sizeof input);
        }
}

// Inputs of real size reach the conversion whole: a chipset and a character
// sheet, as bitmap, PNG and ".xyz", on an 8-bit 256 x 256 template (66 KB) and
// the default 24-bit one (196 KB), convert into every output.
TEST(FuzzRegressions, RealSheetsAndTemplatesConvert) {
    test::TempDir dir;
    const auto pngOf = [&](const Image& image) {
        writePng(image, dir / "sheet.png");
        return test::readFile(dir / "sheet.png");
    };
    const Image template8 = test::makeImage(256, 256, PixelFormat::Indexed8, test::rampPalette(256),
                                            [](int x, int y) { return std::uint32_t(x + y) & 255; });
    const Image template24 = test::makeImage(256, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0xFFFFFFu; });
    for (const bool actor : {false, true}) {
        const Image sheet = test::makeImage(actor ? 288 : 480, 256, PixelFormat::Indexed8, test::rampPalette(200),
                                            [](int x, int y) { return std::uint32_t(x / 16 * 7 + y / 16) % 200; });
        const int outputs = actor ? 8 : 18;
        SCOPED_TRACE(actor ? "actorforge" : "mapforge");
        for (const Image* templ : {&template8, &template24}) {
            const std::vector<std::uint8_t> templateFile = test::encodeBmp(*templ);
            using fuzz::SourceType;
            for (const auto& input : {fuzz::rawConversionInput(actor, templateFile, test::encodeBmp(sheet), SourceType::Bmp),
                                      fuzz::rawConversionInput(actor, templateFile, pngOf(sheet), SourceType::Png),
                                      fuzz::rawConversionInput(actor, templateFile, test::encodeXyz(sheet), SourceType::Xyz)})
                EXPECT_EQ(fuzz::conversionInput(input.data(), input.size()), outputs);
        }
    }
}

}  // namespace
}  // namespace chipshift
