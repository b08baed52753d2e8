#include "tests/fuzz/FuzzTargets.h"

#include "charchip/CharChipConverter.h"
#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"
#include "codec/PngReader.h"
#include "codec/PngWriter.h"
#include "deflate/PixelArtDeflate.h"
#include "mapchip/MapChipConverter.h"
#include "shell/SingleFileRun.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace chipshift::fuzz {
namespace {

namespace fs = std::filesystem;

// One folder per process, emptied after every input and removed at exit.
// The name is never destroyed, so the exit handler can still read it.
const std::string& workFolder() {
    static const std::string* folder = [] {
        std::string base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
        std::string pattern = base + "/chipshift-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(workFolder(), ec);
        });
        return new std::string(pattern);
    }();
    return *folder;
}

void clearWorkFolder() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(workFolder(), ec)) fs::remove_all(e.path(), ec);
}

void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

class Reader {
public:
    Reader(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    std::uint8_t byte() { return pos_ < n_ ? d_[pos_++] : 0; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    std::uint32_t u24() { return u16() | std::uint32_t(byte()) << 16; }
    std::vector<std::uint8_t> take(std::size_t count) {
        count = std::min(count, n_ - pos_);
        std::vector<std::uint8_t> out(d_ + pos_, d_ + pos_ + count);
        pos_ += count;
        return out;
    }
    std::vector<std::uint8_t> rest() { return take(n_ - pos_); }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t pos_ = 0;
};

void put(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A well-formed bottom-up bitmap of w x h at bpp bits whose colour table and
// pixel bytes are taken, repeating, from seed.
std::vector<std::uint8_t> wellFormedBitmap(int w, int h, int bpp, const std::vector<std::uint8_t>& seed) {
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(w) * bpp + 31) / 32) * 4;
    const std::uint32_t colours = bpp <= 8 ? (1u << bpp) : 0;
    const std::uint32_t offset = 54 + colours * 4;
    std::vector<std::uint8_t> b{'B', 'M'};
    put(b, offset + rowBytes * h, 4);
    put(b, 0, 4);
    put(b, offset, 4);
    put(b, 40, 4);
    put(b, static_cast<std::uint32_t>(w), 4);
    put(b, static_cast<std::uint32_t>(h), 4);
    put(b, 1, 2);
    put(b, static_cast<std::uint32_t>(bpp), 2);
    put(b, 0, 4);
    put(b, rowBytes * h, 4);
    put(b, 0, 4);
    put(b, 0, 4);
    put(b, colours, 4);
    put(b, 0, 4);
    const std::size_t body = colours * 4 + static_cast<std::size_t>(rowBytes) * h;
    for (std::size_t i = 0; i < body; ++i) b.push_back(seed.empty() ? std::uint8_t(i) : seed[i % seed.size()]);
    return b;
}

class SilentInterface : public UserInterface {
public:
    void showMessage(const Report&) override {}
    void showError(const Report&) override {}
    void setStatus(const Report&) override {}
    void setStatusColour(StatusColour) override {}
    void setRunning(bool) override {}
    void pumpEvents() override {}
    void beep() override {}
    std::string targetFolderText() override { return {}; }
};

const int kBitDepths[] = {1, 4, 8, 16, 24, 32};

// The file at path must be a PNG that libpng itself decodes whole, an
// independent check of the writer.
void expectDecodableByLibpng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    bool ok = png_image_begin_read_from_file(&image, path.c_str()) != 0;
    if (ok) {
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
        ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    }
    if (!ok) {
        std::fprintf(stderr, "%s: libpng cannot read an output: %s\n", path.c_str(), image.message);
        std::abort();
    }
    png_image_free(&image);
}

// Read as a sheet of 480 x 256, the file must end as it did read plainly:
// the same error, the same picture, or, for a sound picture of another
// size, that size with nothing kept.
void expectSameOutcomeAsASheet(const std::string& path, const Image& plain, const std::string& plainFailure) {
    constexpr ImageSize kSheet{480, 256};
    Image sheet;
    try {
        loadByExtension(sheet, path, kSheet);
    } catch (const ImageError& e) {
        if (plainFailure != e.what() || !sheet.empty()) std::abort();
        return;
    } catch (const ImageOfOtherSize& other) {
        if (!plainFailure.empty() || !sheet.empty()) std::abort();
        if (other.width != plain.width() || other.height != plain.height()) std::abort();
        if (ImageSize{other.width, other.height} == kSheet) std::abort();
        return;
    }
    if (!plainFailure.empty() || sheet.width() != kSheet.width || sheet.height() != kSheet.height) std::abort();
    if (sheet.format() != plain.format() || sheet.pixels() != plain.pixels()) std::abort();
}

}  // namespace

void loadByExtensionInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const char* const name = (data[0] & 1) ? "/input.png" : (data[0] & 2) ? "/input.xyz" : "/input.bmp";
    const std::string path = workFolder() + name;
    writeBytes(path, data + 1, size - 1);
    Image image;
    std::string failure;
    try {
        loadByExtension(image, path);
    } catch (const ImageError& e) {
        if (!image.empty()) std::abort();  // a failed load must leave the image as it was
        failure = e.what();
    }
    expectSameOutcomeAsASheet(path, image, failure);
    // Whatever was read must survive the writer: written and read back, the
    // same pixels in the same format (16-bit and 32-bit pictures come back as
    // 24-bit, so compare colours). Only pictures of a sheet's or template's
    // order of size: a few bytes of run-length data can claim 4096 x 4096
    // pixels, and three copies of that under the sanitizers would exhaust
    // the fuzzer's memory limit without testing anything new.
    if (!image.empty() && std::uint64_t(image.width()) * std::uint64_t(image.height()) <= (1u << 20)) {
        const std::string written = workFolder() + "/written.png";
        writePng(image, written);
        Image back;
        readPng(back, written);
        if (back.width() != image.width() || back.height() != image.height()) std::abort();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!(back.colorAt(x, y) == image.colorAt(x, y))) std::abort();
    }
    clearWorkFolder();
}

int conversionInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t flags = in.byte();
    const bool actor = flags & 1;
    const bool rawTemplate = flags & 2;
    const bool rawSource = flags & 4;
    const char* const sourceName = (flags & 8) ? "/sheet.png" : (flags & 16) ? "/sheet.xyz" : "/sheet.bmp";

    const Program program{
        .name = actor ? "actorforge" : "mapforge",
        .title = "fuzz",
        .sheetWidth = actor ? charchip::kSheetWidth : mapchip::kSheetWidth,
        .sheetHeight = 256,
        .convertSheet = actor ? &charchip::convertSheet : &mapchip::convertSheet,
        .outputSuffixes = actor ? suffixList(charchip::kOutputSuffixes) : suffixList(mapchip::kOutputSuffixes),
        .reportsWrongSizeInBatch = actor,
        .kind = actor ? ProgramKind::ActorForge : ProgramKind::MapForge,
    };

    const std::string folder = workFolder();
    const std::string templatePath = folder + "/moto.bmp";
    fs::create_directory(folder + "/out");

    if (rawTemplate) {
        const std::uint32_t n = in.u24();
        const auto bytes = in.take(n);
        writeBytes(templatePath, bytes.data(), bytes.size());
    } else {
        const int w = 1 + in.byte() * 2, h = 1 + in.byte() * 4;
        const int bpp = kBitDepths[in.byte() % 6];
        const auto bytes = wellFormedBitmap(w, h, bpp, in.take(64));
        writeBytes(templatePath, bytes.data(), bytes.size());
    }

    const std::string sourcePath = folder + sourceName;
    if (rawSource) {
        const auto bytes = in.rest();
        writeBytes(sourcePath, bytes.data(), bytes.size());
    } else {
        const int bpp = kBitDepths[in.byte() % 6];
        const auto bytes = wellFormedBitmap(program.sheetWidth, 256, bpp, in.rest());
        writeBytes(folder + "/sheet.bmp", bytes.data(), bytes.size());
    }

    SilentInterface ui;
    try {
        runSingleFile(program, Template(templatePath), ui, rawSource ? sourcePath : folder + "/sheet.bmp",
                      folder + "/out");
    } catch (const ImageError&) {
    }
    int outputs = 0;
    for (const auto& e : fs::directory_iterator(folder + "/out")) {
        expectDecodableByLibpng(e.path().string());
        ++outputs;
    }
    clearWorkFolder();
    return outputs;
}

std::vector<std::uint8_t> rawConversionInput(bool actorforge, const std::vector<std::uint8_t>& templateFile,
                                             const std::vector<std::uint8_t>& sourceFile, SourceType sourceType) {
    const auto n = static_cast<std::uint32_t>(templateFile.size());
    std::vector<std::uint8_t> input;
    input.reserve(4 + templateFile.size() + sourceFile.size());
    const int typeBits = sourceType == SourceType::Png ? 8 : sourceType == SourceType::Xyz ? 16 : 0;
    input.push_back(static_cast<std::uint8_t>((actorforge ? 1 : 0) | 2 | 4 | typeBits));
    put(input, n, 3);
    input.insert(input.end(), templateFile.begin(), templateFile.end());
    input.insert(input.end(), sourceFile.begin(), sourceFile.end());
    return input;
}

void deflateInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    PixelArtLayout layout;
    layout.rowBytes = 1 + in.u16() % 2048;
    // Bits 0-1: bytes per pixel; bit 2: repeats of the row above left out
    // of the chains; bit 3: paired bytes searched from the first of each
    // pair; bits 4-5: the bytes the long chain's positions share.
    const std::uint8_t pixel = in.byte();
    layout.bytesPerPixel = pixel % 4 + 1;
    layout.pairedBytes = (pixel & 8) != 0;
    // One byte: how deep each of the two hash chains is searched.
    const std::uint8_t depths = in.byte();
    static const int keyBytes[4] = {8, 12, 20, 32};
    const PixelArtTuning tuning{1 + (depths >> 4) * 8, 1 + (depths & 15) * 4, (pixel & 4) != 0,
                                keyBytes[(pixel >> 4) & 3], layout.pairedBytes};
    const std::vector<std::uint8_t> input = in.rest();
    layout.totalBytes = input.size();
    const std::vector<std::uint8_t> packed = pixelArtCompress(input.data(), input.size(), layout, tuning);
    std::vector<std::uint8_t> back(input.size() + 1);
    uLongf backSize = back.size();
    if (::uncompress(back.data(), &backSize, packed.data(), packed.size()) != Z_OK) std::abort();
    if (backSize != input.size() || !std::equal(input.begin(), input.end(), back.begin())) std::abort();
}

}  // namespace chipshift::fuzz
