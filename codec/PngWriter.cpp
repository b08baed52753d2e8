#include "codec/PngWriter.h"

#include "codec/ByteOrder.h"
#include "codec/ImageError.h"
#include "codec/PngChunkWriter.h"
#include "codec/PngSettings.h"
#include "codec/ReplacingFile.h"
#include "codec/ReplacingFileSet.h"
#include "deflate/PixelArtDeflate.h"
#include "image/KeyColour.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace chipshift {

namespace {

constexpr int kColourTypeRgb = 2;
constexpr int kColourTypePalette = 3;
constexpr int kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kFilterUp = 2;
// Compressed data goes out in IDAT chunks of at most this size.
constexpr std::size_t kIdatChunkBytes = 64 * 1024;

// An indexed image with key pixels: their palette entries get alpha 0, every
// entry before the last of them 255 (the entries after it are opaque without
// being listed). An entry that opaque pixels use too cannot be both: refused,
// never written as a wrong pixel.
std::vector<std::uint8_t> transparencyOf(const Image& image, const std::string& path) {
    const KeyEntries keys = keyEntriesOf(image);
    if (keys.clash) throw ImageError(ImageFault::PngKeyEntryClash, {path, std::to_string(*keys.clash)});
    std::vector<std::uint8_t> alphas;
    for (std::size_t e = 0; e < keys.transparent.size(); ++e) {
        if (!keys.transparent[e]) continue;
        alphas.resize(e + 1, 255);
        alphas[e] = 0;
    }
    return alphas;
}

// The header's fields and the size of a packed row.
PngRows layoutOf(const Image& image) {
    PngRows layout;
    layout.width = image.width();
    layout.height = image.height();
    const PixelFormat f = image.format();
    const auto width = static_cast<std::size_t>(image.width());
    if (!isIndexed(f)) {
        // Key pixels need an alpha channel; without them the file is RGB.
        if (hasKeyPixels(image)) {
            layout.colorType = kColourTypeRgba;
            layout.bytesPerPixel = 4;
        }
        layout.rowBytes = layout.bytesPerPixel * width;
        return layout;
    }
    const PixelFormatTraits t = traitsOf(f);
    layout.indexed = true;
    layout.bitDepth = t.bitsPerPixel;
    layout.colorType = kColourTypePalette;
    layout.bytesPerPixel = 1;
    layout.rowBytes = visitFormat(f, [&]<class T>(T) { return T::rowBytes(image.width()); });
    return layout;
}

// One row in PNG order: an indexed format's packed row (indices from the
// highest bit down), or red, green and blue bytes (16-bit channels widened,
// a 32-bit pixel's fourth byte dropped), with an alpha byte after each pixel
// in an RGBA layout (0 for a key pixel, 255 for every other).
void packRow(const Image& image, const PngRows& layout, int y, std::uint8_t* out) {
    visitFormat(image.format(), [&]<class T>(T) {
        if constexpr (T::indexed) {
            T::packRow(image.row(y), image.width(), out);
        } else if (layout.colorType == kColourTypeRgba) {
            const std::uint32_t* px = image.row(y);
            const std::uint8_t* keys = image.keyRow(y);
            for (int x = 0; x < image.width(); ++x, out += 4) {
                const Color c = T::colorOf(px[x]);
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
                out[3] = keys[x] ? 0 : 255;
            }
        } else {
            T::packRgbRow(image.row(y), image.width(), out);
        }
    });
}

// The rows of png, each its filter byte (none) and the packed pixels.
// Returns an indexed image's indices ORed together (0 for direct colour),
// taken in the same pass for 8-bit indices, the usual depth of the outputs.
std::uint32_t packRows(const Image& image, PngRows& png) {
    std::uint32_t anyBits = 0;
    const bool eightBitIndices = png.indexed && png.bitDepth == 8;
    // In locals: a byte stored through out could otherwise be taken to
    // change png's fields, and the loop would not run many pixels at a time.
    const int width = png.width, height = png.height;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = png.row(y);
        row[0] = kFilterNone;
        const std::uint32_t* px = image.row(y);
        if (eightBitIndices) {
            std::uint8_t* out = row + 1;
            std::uint32_t bits = 0;
            for (int x = 0; x < width; ++x) {
                bits |= px[x];
                out[x] = static_cast<std::uint8_t>(px[x]);
            }
            anyBits |= bits;
            continue;
        }
        packRow(image, png, y, row + 1);
        if (png.indexed)
            for (int x = 0; x < width; ++x) anyBits |= px[x];
    }
    return anyBits;
}

// The PLTE and tRNS of an indexed image whose indices ORed together are
// anyBits. That value has a bit above the depth's exactly when the highest
// index does, and is at least the highest index: only an index beyond the
// palette needs the highest index itself. An indexed image may hold such an
// index (a bitmap may); the PLTE is then padded with black entries up to the
// highest index used, so the file stays valid and shows those pixels black,
// as the image does.
void addPalette(const Image& image, std::uint32_t anyBits, PngRows& png, const std::string& path) {
    const PixelFormatTraits t = traitsOf(image.format());
    if (anyBits > t.allBits || image.palette().size() > t.maxPaletteEntries)
        throw ImageError(ImageFault::PngTooManyColours, {path});
    const std::vector<std::uint32_t>& pixels = image.pixels();
    std::size_t entries = image.palette().entries().size();
    if (anyBits >= entries) entries = std::max<std::size_t>(entries, *std::max_element(pixels.begin(), pixels.end()) + 1);
    png.plte.reserve(3 * entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const Color c = image.palette().colorAt(static_cast<std::uint32_t>(i));
        png.plte.insert(png.plte.end(), {c.r, c.g, c.b});
    }
    png.trns = transparencyOf(image, path);
}

// Compressed bytes gathered into IDAT chunks of kIdatChunkBytes.
class IdatChunks : public DeflateSink {
public:
    explicit IdatChunks(PngChunkWriter& out) : out_(out) { buffer_.reserve(kIdatChunkBytes); }
    void write(const std::uint8_t* data, std::size_t n) override {
        while (n != 0) {
            const std::size_t take = std::min(n, kIdatChunkBytes - buffer_.size());
            buffer_.insert(buffer_.end(), data, data + take);
            data += take;
            n -= take;
            if (buffer_.size() == kIdatChunkBytes) emit();
        }
    }
    void finish() {
        if (!buffer_.empty()) emit();
    }

private:
    void emit() {
        out_.chunk("IDAT", buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    PngChunkWriter& out_;
    std::vector<std::uint8_t> buffer_;
};

void writeHeader(PngChunkWriter& out, const PngRows& png) {
    std::uint8_t ihdr[13] = {};
    bytes::putBe32(static_cast<std::uint32_t>(png.width), ihdr);
    bytes::putBe32(static_cast<std::uint32_t>(png.height), ihdr + 4);
    ihdr[8] = static_cast<std::uint8_t>(png.bitDepth);
    ihdr[9] = static_cast<std::uint8_t>(png.colorType);
    // compression 0 (deflate), filter method 0, interlace 0 (none)
    out.signature();
    out.chunk("IHDR", ihdr, sizeof ihdr);
    if (!png.plte.empty()) out.chunk("PLTE", png.plte.data(), png.plte.size());
    if (!png.trns.empty()) out.chunk("tRNS", png.trns.data(), png.trns.size());
}

// The rows, each with its filter type byte in front. A row equal to the one
// above goes out as a ready row of zeros with filter Up, and the row above
// stays the one to compare with.
void writeRows(PixelArtDeflate& idat, const PngRows& png, RowFilterRule rule) {
    const std::size_t n = png.rowBytes;
    std::vector<std::uint8_t> repeat(n + 1, 0);
    repeat[0] = kFilterUp;
    const std::uint8_t* previous = nullptr;
    for (int y = 0; y < png.height; ++y) {
        const std::uint8_t* row = png.row(y);
        if (rule == RowFilterRule::UpForRepeatedRows && previous && std::memcmp(row + 1, previous + 1, n) == 0) {
            idat.add(repeat.data(), repeat.size());
            continue;
        }
        idat.add(row, n + 1);
        previous = row;
    }
}

// The whole PNG into file, handed over to the system.
void encodePng(const PngRows& png, const std::string& path, ReplacingFile& file) {
    const PngWriteSettings& settings = kPngWriteSettings;

    PngChunkWriter out(file.stream(), path);
    writeHeader(out, png);
    IdatChunks chunks(out);
    const std::size_t rowBytes = png.rowBytes + 1;
    const PngRowSettings& rows = png.indexed ? settings.indexed : settings.direct;
    // The outputs are pixel-doubled: their 8-bit indices come in equal pairs
    // of bytes (any other picture still compresses, less tightly).
    const bool pairedBytes = png.indexed && png.bitDepth == 8;
    const std::size_t totalBytes = rowBytes * static_cast<std::size_t>(png.height);
    PixelArtDeflate idat({rowBytes, png.bytesPerPixel, totalBytes, pairedBytes}, chunks, rows.search);
    // Unfiltered rows are the stream as they stand, handed over whole.
    if (rows.rows == RowFilterRule::None) {
        idat.finishWith(png.row(0), totalBytes);
    } else {
        writeRows(idat, png, rows.rows);
        idat.finish();
    }
    chunks.finish();
    out.chunk("IEND", nullptr, 0);
    file.finishWriting();
}

}  // namespace

PngRows preparePng(const Image& image, const std::string& path) {
    // An image the format cannot hold is refused before any file is made.
    if (image.empty() || image.format() == PixelFormat::None)
        throw ImageError(ImageFault::PngEmptyImage, {path});
    PngRows png = layoutOf(image);
    png.rows = std::make_unique_for_overwrite<std::uint8_t[]>((png.rowBytes + 1) * static_cast<std::size_t>(png.height));
    const std::uint32_t anyBits = packRows(image, png);
    if (png.indexed) addPalette(image, anyBits, png, path);
    return png;
}

void writePng(const Image& image, const std::string& path) {
    const PngRows png = preparePng(image, path);
    ReplacingFile file(path);
    encodePng(png, path, file);
    file.commit();
}

void writePng(const Image& image, const std::string& path, ReplacingFileSet& files) {
    const PngRows png = preparePng(image, path);
    encodePng(png, path, files.create(path));
}

void writePng(const Image& image, ReplacingFile& file) { encodePng(preparePng(image, file.path()), file.path(), file); }

void writePng(const PngRows& png, ReplacingFile& file) { encodePng(png, file.path(), file); }

}  // namespace chipshift
