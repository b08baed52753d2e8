/*
 * Builds ".xyz" test files as bytes: a header of the signature followed by width and height as
 * little-endian 16-bit values, then a zlib stream. encodeXyz packs the palette into a zero-padded
 * 768-byte table, appends the indices, compresses the result with zlibOf and assembles the file
 * with XyzBuilder::bytes. writeXyz passes those bytes to writeFile. zlibOfZeros feeds deflate
 * fixed 1 MiB pieces, so a stream can claim a huge inflated size.
 */
#include "tests/support/XyzBuilder.h"

#include "tests/support/TestSupport.h"

#include <zlib.h>

#include <stdexcept>

namespace chipshift::test {

std::vector<std::uint8_t> XyzBuilder::bytes() const {
    std::vector<std::uint8_t> b(signature.begin(), signature.end());
    // Low byte first: a width of 300 (0x012C) becomes 0x2C, 0x01.
    for (std::uint16_t v : {width, height}) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

std::vector<std::uint8_t> xyzContent(const Palette& palette, const std::vector<std::uint8_t>& indices) {
    // Checked first, because a 257th entry would be written past the 768-byte table.
    if (palette.size() > 256) throw std::invalid_argument("an .xyz palette holds at most 256 entries");
    // 256 entries of 3 bytes; entries beyond the palette's size stay 0, that is, black.
    std::vector<std::uint8_t> content(768, 0);
    for (int i = 0; i < palette.size(); ++i) {
        const Color c = palette.entries()[static_cast<std::size_t>(i)];
        content[static_cast<std::size_t>(i) * 3] = c.r;
        content[static_cast<std::size_t>(i) * 3 + 1] = c.g;
        content[static_cast<std::size_t>(i) * 3 + 2] = c.b;
    }
    content.insert(content.end(), indices.begin(), indices.end());
    return content;
}

std::vector<std::uint8_t> zlibOf(const std::vector<std::uint8_t>& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    // compressBound sizes the buffer for the worst case; compress2 sets size to the bytes it
    // actually wrote, and the resize below trims to that.
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> zlibOfZeros(std::uint64_t count) {
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit failed");
    const std::vector<std::uint8_t> zeros(1 << 20, 0);
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[1 << 14];
    for (;;) {
        // For a count of 2.5 MiB the pieces are 1 MiB, 1 MiB, then 0.5 MiB with Z_FINISH; a count
        // of 0 gives one empty last piece and an empty stream.
        const bool last = count <= zeros.size();
        const auto piece = static_cast<uInt>(last ? count : zeros.size());
        count -= piece;
        z.next_in = const_cast<Bytef*>(zeros.data());
        z.avail_in = piece;
        int ret = Z_OK;
        do {
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            ret = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 || (last && ret != Z_STREAM_END));
        if (last) break;
    }
    deflateEnd(&z);
    return out;
}

std::vector<std::uint8_t> encodeXyz(int width, int height, const Palette& palette,
                                    const std::vector<std::uint8_t>& indices) {
    XyzBuilder b;
    // Cast to 16 bits, so a width above 65535 wraps in the header.
    b.width = static_cast<std::uint16_t>(width);
    b.height = static_cast<std::uint16_t>(height);
    b.stream = zlibOf(xyzContent(palette, indices));
    return b.bytes();
}

void writeXyz(const std::string& path, int width, int height, const Palette& palette,
              const std::vector<std::uint8_t>& indices) {
    writeFile(path, encodeXyz(width, height, palette, indices));
}

std::vector<std::uint8_t> encodeXyz(const Image& image) {
    if (image.format() != PixelFormat::Indexed8) throw std::invalid_argument("an .xyz picture is 8-bit indexed");
    // Each pixel value is copied into one byte, in the image's row order.
    std::vector<std::uint8_t> indices(image.pixels().begin(), image.pixels().end());
    return encodeXyz(image.width(), image.height(), image.palette(), indices);
}

void writeXyz(const Image& image, const std::string& path) { writeFile(path, encodeXyz(image)); }

}  // namespace chipshift::test
