// The runs' file output against a sink that keeps the images: for both
// converters, the files decode to exactly the pictures the converter handed
// over, under the names the program lists, and nothing else is written. A
// preview that keeps the outputs in memory shows what a run would write.

#include "charchip/CharChipConverter.h"
#include "codec/ImageError.h"
#include "codec/PngReader.h"
#include "codec/Template.h"
#include "mapchip/MapChipConverter.h"
#include "shell/FileOutput.h"
#include "shell/OutputName.h"
#include "tests/support/MemoryOutput.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>

namespace chipshift {
namespace {

struct SinkCase {
    const char* name;
    ConvertSheetFn convert;
    std::span<const std::string_view> suffixes;
    int sheetWidth;
    PixelFormat templateFormat;
};
void PrintTo(const SinkCase& c, std::ostream* os) { *os << c.name; }

Image templateOf(PixelFormat format) {
    if (isIndexed(format))
        return test::makeImage(200, 150, format, test::rampPalette(traitsOf(format).maxPaletteEntries, 4),
                               [](int x, int y) { return std::uint32_t(x * 3 + y) % 256; });
    const std::uint32_t mask = traitsOf(format).allBits;
    return test::makeImage(200, 150, format, {}, [=](int x, int y) { return test::distinctRgb(x, y, 7) & mask; });
}

class FileAndMemoryOutputs : public ::testing::TestWithParam<SinkCase> {};

TEST_P(FileAndMemoryOutputs, FilesHoldWhatTheMemorySinkReceives) {
    const SinkCase c = GetParam();
    test::TempDir dir, target;
    test::writeBmp(templateOf(c.templateFormat), dir / "moto.bmp");
    const Template templ(dir / "moto.bmp");
    const Image source = test::makeImage(c.sheetWidth, 256, PixelFormat::Rgb24, {},
                                         [](int x, int y) { return test::distinctRgb(x, y, 1); });

    test::MemoryOutput memory;
    {
        Image first, second;
        c.convert(source, first, second, templ, memory);
    }
    FileOutput files(target.path(), "/sheets/town.png");
    {
        Image first, second;
        c.convert(source, first, second, templ, files);
    }
    files.takeFiles().commit();

    EXPECT_EQ(memory.suffixes(), suffixList(c.suffixes));
    std::set<std::string> written, expected;
    for (const auto& entry : std::filesystem::directory_iterator(target.path()))
        written.insert(entry.path().string());
    for (const test::MemoryOutput::Output& kept : memory.outputs) {
        SCOPED_TRACE(kept.suffix);
        const std::string path = outputName(target.path(), "/sheets/town.png", kept.suffix);
        expected.insert(path);
        Image file;
        readPng(file, path);
        ASSERT_EQ(file.width(), kept.image.width());
        ASSERT_EQ(file.height(), kept.image.height());
        if (isIndexed(kept.image.format())) {
            // Indices and palette as they are; direct colours as the colours
            // they show (16-bit channels come back widened to 8 bits).
            EXPECT_EQ(file.format(), kept.image.format());
            EXPECT_EQ(file.palette(), kept.image.palette());
            EXPECT_EQ(file.pixels(), kept.image.pixels());
        } else {
            int wrong = 0;
            for (int y = 0; y < file.height(); ++y)
                for (int x = 0; x < file.width(); ++x)
                    if (!(file.colorAt(x, y) == kept.image.colorAt(x, y)) && ++wrong <= 5)
                        ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
            EXPECT_EQ(wrong, 0);
        }
    }
    EXPECT_EQ(written, expected);
}

// Encoded on several threads, the outputs are byte for byte those of one
// thread; an output that cannot be written stops the sheet with its own
// error (the first in the converter's order), and nothing of it is kept.
TEST(FileOutput, SeveralEncodersWriteTheSameBytesAndReportTheFirstFailureInOrder) {
    test::TempDir dir, serial, parallel;
    test::writeBmp(templateOf(PixelFormat::Indexed8), dir / "moto.bmp");
    const Template templ(dir / "moto.bmp");
    const Image source = test::makeImage(480, 256, PixelFormat::Rgb24, {},
                                         [](int x, int y) { return test::distinctRgb(x, y, 3); });
    OutputEncoders encoders(3);
    for (auto [folder, pool] : {std::pair{&serial, static_cast<OutputEncoders*>(nullptr)}, std::pair{&parallel, &encoders}}) {
        FileOutput out(folder->path(), "town.png", pool);
        Image first, second;
        mapchip::convertSheet(source, first, second, templ, out);
        out.takeFiles().commit();
    }
    for (const std::string& suffix : suffixList(mapchip::kOutputSuffixes))
        EXPECT_EQ(test::readFile(parallel / ("town" + suffix)), test::readFile(serial / ("town" + suffix))) << suffix;

    // Two outputs that cannot be encoded: an image the PNG format cannot hold.
    struct Failing : OutputSink {
        FileOutput& files;
        explicit Failing(FileOutput& f) : files(f) {}
        void write(std::string_view suffix, const Image& image) override {
            const bool broken = suffix == "_Auto03.png" || suffix == "_Auto07.png";
            files.write(suffix, broken ? Image() : image);
        }
    };
    test::TempDir target;
    try {
        FileOutput out(target.path(), "town.png", &encoders);
        Failing failing(out);
        Image first, second;
        mapchip::convertSheet(source, first, second, templ, failing);
        out.takeFiles().commit();
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find(target / "town_Auto03.png"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_empty(target.path()));
}

// The pool runs every job handed over exactly once, on the caller's thread
// and at most threads - 1 others (the caller's alone with one thread), and
// waitIdle() returns only once all are done, the ones still queued included.
TEST(OutputEncoders, EveryJobRunsOnceOnTheThreadsGiven) {
    for (const unsigned threads : {1u, 2u, 3u}) {
        SCOPED_TRACE(threads);
        std::vector<int> runs(200, 0);
        std::mutex mutex;
        std::set<std::thread::id> used;
        {
            OutputEncoders encoders(threads);
            EXPECT_EQ(encoders.parallel(), threads > 1);
            for (int round = 0; round < 2; ++round) {
                for (std::size_t i = 0; i < runs.size(); ++i)
                    encoders.run([&, i] {
                        const std::lock_guard lock(mutex);
                        ++runs[i];
                        used.insert(std::this_thread::get_id());
                    });
                encoders.waitIdle();
                const std::lock_guard lock(mutex);
                for (const int n : runs) ASSERT_EQ(n, round + 1);
            }
        }
        EXPECT_LE(used.size(), threads);
        if (threads == 1) {
            EXPECT_EQ(used, std::set{std::this_thread::get_id()});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Converters, FileAndMemoryOutputs,
    ::testing::Values(
        SinkCase{"MapchipRgb24", &mapchip::convertSheet, mapchip::kOutputSuffixes, 480, PixelFormat::Rgb24},
        SinkCase{"MapchipIndexed8", &mapchip::convertSheet, mapchip::kOutputSuffixes, 480, PixelFormat::Indexed8},
        SinkCase{"MapchipRgb565", &mapchip::convertSheet, mapchip::kOutputSuffixes, 480, PixelFormat::Rgb565},
        SinkCase{"CharchipRgb24", &charchip::convertSheet, charchip::kOutputSuffixes, 288, PixelFormat::Rgb24},
        SinkCase{"CharchipIndexed4", &charchip::convertSheet, charchip::kOutputSuffixes, 288, PixelFormat::Indexed4},
        SinkCase{"CharchipRgb555", &charchip::convertSheet, charchip::kOutputSuffixes, 288, PixelFormat::Rgb555}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- names ----------------------------------------------------------------

TEST(OutputName, FolderBaseNameAndSuffix) {
    struct Case {
        const char* folder;
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"/out", "/maps/town.png", "/out/town.png"},
        {"/out/", "town.png", "/out/town.png"},
        {"/out", "/maps/a.b.png", "/out/a.b.png"},
        {"/out", "/maps/.png", "/out/.png"},
        {"/out", "/maps/noext", "/out/noext.png"},
        {"/out", "/ma.ps/town", "/out/town.png"},
        // Names that are not UTF-8 (Shift JIS "表" = 0x95 0x5C) pass through as bytes.
        {"/out/\x95\x5c", "/maps/\x83\x5c.bmp", "/out/\x95\x5c/\x83\x5c.png"},
        {"/出力", "/地図/町.bmp", "/出力/町.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(outputName(c.folder, c.source, ".png"), c.expected) << c.source;
    EXPECT_EQ(outputName("/o", "/m/t.png", "_Auto00.png"), "/o/t_Auto00.png");
    // An empty folder text is no folder, never the root folder.
    EXPECT_THROW(outputName("", "town.png", ".png"), ImageError);
}

}  // namespace
}  // namespace chipshift
