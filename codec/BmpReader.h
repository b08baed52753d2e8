#pragma once
// The Windows bitmap reader.

#include "codec/ExpectedSize.h"
#include "image/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace chipshift {

// Reads the Windows bitmap at path into image: 1-, 4- and 8-bit with colour
// table (RLE4 and RLE8 too), 16-bit 5-5-5 and 5-6-5, 24-bit, 32-bit, rows
// bottom-up or top-down, the 40-byte and newer headers and the 12-byte older
// one. On any failure an ImageError naming path is thrown and image is left
// as it was; sound headers claiming more than kMaxImageSide a side throw
// ImageTooLarge, without the pixels being read. Given an expected size, a
// sound file of another size throws ImageOfOtherSize, its pixels checked
// but not decoded.
void readBmp(Image& image, const std::string& path, const ExpectedSize& expected = {});

// The top-left corner of a picture that a reader's caller uses: a reader
// may leave out the pixels beyond it (an image of at most width x height),
// for a caller that cuts the image to that size next anyway.
struct UsedCorner {
    int width = kMaxImageSide;
    int height = kMaxImageSide;
};

// The same, leaving out the rows and columns beyond used (the whole file is
// read and checked as ever; a run-length file is decoded whole).
void readBmp(Image& image, const std::string& path, UsedCorner used);
// The same, where nothing at path (no file, or a part of the path that is no
// folder) returns false and leaves image as it was.
bool readBmpIfPresent(Image& image, const std::string& path, UsedCorner used);

// The same from bytes in memory; path only names the source in messages.
void readBmpBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected = {}, UsedCorner used = {});

}  // namespace chipshift
