/*
 * Builds bitmap files byte by byte from fields a test sets, including header sizes and layouts a
 * normal encoder never writes, and packs pixel rows for them. bytes() lays out the info header,
 * masks and colour table first, because the file header's offsets depend on their total size.
 */
#include "tests/support/BmpBuilder.h"

#include "tests/support/ByteWriting.h"

#include <algorithm>

namespace chipshift::test {

std::vector<std::uint8_t> BmpBuilder::bytes() const {
    // A 12-byte core header has 16-bit width and height and no fields after the bit count, and its
    // colour table entries take three bytes instead of four.
    const bool core = headerSize == 12;
    // Headers of 52 bytes or more, except 64, carry the masks among their own fields; for other
    // sizes the masks follow the zero-padded header.
    const bool masksInside = headerSize >= 52 && headerSize != 64;
    std::vector<std::uint8_t> header;
    putLe32(header, headerSize);
    if (core) {
        putLe16(header, static_cast<std::uint32_t>(width));
        putLe16(header, static_cast<std::uint32_t>(height));
        putLe16(header, 1);
        putLe16(header, bitsPerPixel);
    } else {
        putLe32(header, static_cast<std::uint32_t>(width));
        putLe32(header, static_cast<std::uint32_t>(height));
        putLe16(header, 1);
        putLe16(header, bitsPerPixel);
        putLe32(header, compression);
        putLe32(header, static_cast<std::uint32_t>(pixelData.size()));
        putLe32(header, 2835);
        putLe32(header, 2835);
        putLe32(header, coloursUsed);
        putLe32(header, 0);
        if (masksInside)
            for (std::uint32_t m : masks) putLe32(header, m);
    }
    // Pads with zeros up to headerSize and never cuts, so a headerSize below the fields written
    // keeps them all.
    header.resize(std::max<std::size_t>(header.size(), headerSize), 0);
    if (!masksInside)
        for (std::uint32_t m : masks) putLe32(header, m);
    for (const Color& c : table) {
        header.push_back(c.b);
        header.push_back(c.g);
        header.push_back(c.r);
        if (!core) header.push_back(0);
    }

    // Pixels always follow the colour table directly; pixelOffset changes only the offset stored,
    // not where pixelData goes or the file size.
    const auto offset = static_cast<std::uint32_t>(14 + header.size());
    std::vector<std::uint8_t> b{'B', 'M'};
    putLe32(b, static_cast<std::uint32_t>(offset + pixelData.size()));
    putLe32(b, 0);
    putLe32(b, pixelOffset.value_or(offset));
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), pixelData.begin(), pixelData.end());
    return b;
}

std::vector<std::uint8_t> packRows(const std::vector<std::uint32_t>& pixels, int width, int height,
                                   int bitsPerPixel, bool topDown) {
    // Rows round up to whole 32-bit words: width 3 at 4 bits is 12 bits, giving 4 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
    std::vector<std::uint8_t> out;
    for (int stored = 0; stored < height; ++stored) {
        // pixels is row-major from the top; unless topDown, stored row 0 is the image's bottom
        // row.
        const int y = topDown ? stored : height - 1 - stored;
        // Padding and unused low bits stay 0xFF.
        std::vector<std::uint8_t> row(rowBytes, 0xFF);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = pixels[static_cast<std::size_t>(y) * width + x];
            if (bitsPerPixel < 8) {
                const int perByte = 8 / bitsPerPixel;
                // The leftmost pixel takes the high bits: at 4 bits x = 0 shifts by 4 and x = 1 by
                // 0.
                const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
                const auto mask = static_cast<std::uint8_t>(((1u << bitsPerPixel) - 1) << shift);
                std::uint8_t& byte = row[static_cast<std::size_t>(x / perByte)];
                byte = static_cast<std::uint8_t>((byte & ~mask) | ((v << shift) & mask));
            } else {
                const int n = bitsPerPixel / 8;
                for (int k = 0; k < n; ++k)
                    row[static_cast<std::size_t>(x) * n + k] = static_cast<std::uint8_t>(v >> (8 * k));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace chipshift::test
