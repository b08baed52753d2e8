// Decoding the pixel data of a Windows bitmap: uncompressed rows padded to
// four bytes, and the run-length codings of 8- and 4-bit files.

#include "codec/BmpFormat.h"

#include <algorithm>

namespace chipshift::bmp {

namespace {

// The bytes of a stored row, padding included.
std::uint64_t storedRowBytes(const Layout& l) {
    const std::uint64_t bits = static_cast<std::uint64_t>(l.width) * static_cast<std::uint64_t>(l.bitsPerPixel);
    return (bits + 31) / 32 * 4;
}

// Rows without compression must all be in the file.
void checkRowsPresent(const Layout& l, std::size_t size, const std::string& path) {
    const std::uint64_t h = static_cast<std::uint64_t>(l.height);
    const std::uint64_t bits = static_cast<std::uint64_t>(l.width) * static_cast<std::uint64_t>(l.bitsPerPixel);
    // The last row's padding may be missing: writers differ there, and no
    // pixel lives in it.
    const std::uint64_t needed = storedRowBytes(l) * (h - 1) + (bits + 7) / 8;
    if (needed > size - l.pixelOffset) throwImageError(ImageFault::BmpPixelsCutShort, path);
}

// Rows without compression, decoded straight into the image: the template
// is read from disk at every load, so this runs for every output a converter
// writes, and a work image loaded again needs no new memory.
void decodeRowsInto(Image& image, Layout& l, const std::uint8_t* data, std::size_t size, const std::string& path,
                    UsedCorner used) {
    const std::uint64_t h = static_cast<std::uint64_t>(l.height);
    const std::uint64_t rowBytes = storedRowBytes(l);
    checkRowsPresent(l, size, path);
    // A row's pixels lie left to right, so the used ones are its start.
    const int width = std::min(l.width, used.width), height = std::min(l.height, used.height);
    // A stored row is the format's packed row plus padding; the format is
    // dispatched once, so the row loop runs on the format's own unpacking.
    visitFormat(l.format, [&]<class T>(T) {
        image.assignRows(width, height, l.format, std::move(l.palette), [&](int y, std::uint32_t* out) {
            const std::uint64_t stored = l.topDown ? static_cast<std::uint64_t>(y) : h - 1 - static_cast<std::uint64_t>(y);
            T::unpackRow(data + l.pixelOffset + stored * rowBytes, width, out);
        });
    });
}

// A run-length stream is a sequence of two-byte records: a count and a value
// (a run of count pixels), or 0 and an escape: 0 end of row, 1 end of bitmap,
// 2 a move right and down by the next two bytes, 3 and more a literal run of
// that many pixels padded to an even number of bytes. In 4-bit files a value
// byte holds two pixels that alternate, high half first.
//
// Damaged streams are clipped rather than refused: pixels that a run puts
// past the end of a row, and anything past the last row, are dropped. A
// stream that stops early, with or without a record cut short, leaves the
// pixels it never reached at index 0, as do moves that skip them. A run that
// overshoots its row is cut in one step, so a stream of nothing but such
// runs costs a step a record, not a step a pixel it claims.
std::vector<std::uint32_t> decodeRle(const Layout& l, const std::uint8_t* data, std::size_t size) {
    const std::int64_t w = l.width, h = l.height;
    const bool fourBit = l.encoding == Encoding::Rle4;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0);

    std::uint64_t pos = l.pixelOffset;
    std::int64_t x = 0, stored = 0;  // stored rows count from the first one in the file
    const auto left = [&] { return size - pos; };
    // Puts count pixels from x on, pixel i taking valueAt(i); those past the
    // row end are dropped.
    const auto putRun = [&](std::int64_t count, auto valueAt) {
        if (x < w) {
            const std::int64_t y = l.topDown ? stored : h - 1 - stored;
            std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y * w + x);
            const std::int64_t inside = std::min(count, w - x);
            for (std::int64_t i = 0; i < inside; ++i) out[i] = valueAt(i);
        }
        x += count;
    };
    const auto nibble = [](std::uint8_t byte, std::int64_t i) -> std::uint32_t {
        return i % 2 ? byte & 15u : byte >> 4;
    };

    while (stored < h && left() >= 2) {
        const std::uint8_t count = data[pos], value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            if (fourBit) putRun(count, [&](std::int64_t i) { return nibble(value, i); });
            else putRun(count, [&](std::int64_t) -> std::uint32_t { return value; });
            continue;
        }
        if (value == 0) {
            x = 0;
            ++stored;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (left() < 2) break;
            x += data[pos];
            stored += data[pos + 1];
            pos += 2;
        } else {
            // A literal of value pixels in bytes padded to an even number;
            // one cut short by the file's end gives the pixels present.
            const std::uint64_t bytes = fourBit ? (value + 1u) / 2 : value;
            const std::uint64_t present = std::min<std::uint64_t>(bytes, left());
            const std::uint8_t* literal = data + pos;
            const std::int64_t pixelsPresent =
                std::min<std::int64_t>(value, static_cast<std::int64_t>(fourBit ? 2 * present : present));
            if (fourBit) putRun(pixelsPresent, [&](std::int64_t i) { return nibble(literal[i / 2], i); });
            else putRun(pixelsPresent, [&](std::int64_t i) -> std::uint32_t { return literal[i]; });
            if (present < bytes) break;
            pos += std::min<std::uint64_t>(bytes + (bytes & 1), left());
        }
    }
    return pixels;
}

}  // namespace

void checkPixels(const Layout& layout, std::size_t size, const std::string& path) {
    // A run-length stream is never refused (see decodeRle): there is
    // nothing in it to check.
    if (layout.encoding == Encoding::Rows) checkRowsPresent(layout, size, path);
}

void decodeInto(Image& image, Layout layout, const std::uint8_t* data, std::size_t size, const std::string& path,
                UsedCorner used) {
    if (layout.encoding == Encoding::Rows) {
        decodeRowsInto(image, layout, data, size, path, used);
        return;
    }
    std::vector<std::uint32_t> pixels = decodeRle(layout, data, size);
    image.assign(layout.width, layout.height, layout.format, std::move(layout.palette), std::move(pixels));
}

}  // namespace chipshift::bmp
