#pragma once
// ".xyz" pictures written by the tests themselves: sound ones from a palette
// and indices, and the pieces to assemble damaged ones (any signature and
// size in front of any stream bytes).

#include "image/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace chipshift::test {

struct XyzBuilder {
    std::string signature = "XYZ1";  // written as it is, whatever its length
    std::uint16_t width = 1;
    std::uint16_t height = 1;
    std::vector<std::uint8_t> stream;  // everything after the header

    std::vector<std::uint8_t> bytes() const;
};

// What a sound stream inflates to: the palette as 256 RGB entries (a shorter
// one padded with black) followed by the indices.
std::vector<std::uint8_t> xyzContent(const Palette& palette, const std::vector<std::uint8_t>& indices);

// One zlib stream of data (compress2 at the best compression).
std::vector<std::uint8_t> zlibOf(const std::vector<std::uint8_t>& data);

// One zlib stream of count zero bytes, made piecewise so that even a huge
// count needs no buffer of that size.
std::vector<std::uint8_t> zlibOfZeros(std::uint64_t count);

// A sound file: header, then the zlib stream of palette and indices (top row
// first, one byte a pixel).
std::vector<std::uint8_t> encodeXyz(int width, int height, const Palette& palette,
                                    const std::vector<std::uint8_t>& indices);
void writeXyz(const std::string& path, int width, int height, const Palette& palette,
              const std::vector<std::uint8_t>& indices);

// The same for an 8-bit indexed image with a palette of at most 256 entries.
std::vector<std::uint8_t> encodeXyz(const Image& image);
void writeXyz(const Image& image, const std::string& path);

}  // namespace chipshift::test
