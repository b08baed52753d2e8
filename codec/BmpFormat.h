#pragma once
// The inner parts of the Windows bitmap reader: what the headers say about a
// file, and the decoding of its pixel data. Only BmpReader.cpp uses these.

#include "codec/BmpReader.h"
#include "codec/ByteOrder.h"
#include "codec/ImageError.h"
#include "image/Image.h"
#include "image/Palette.h"
#include "image/PixelFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace chipshift::bmp {

enum class Encoding { Rows, Rle8, Rle4 };

// Everything needed to decode the pixel data, checked against the file: the
// sizes are within kMaxImageSide, the colour table lies inside the file and
// the pixel data starts inside it.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    Encoding encoding = Encoding::Rows;
    PixelFormat format = PixelFormat::None;
    Palette palette;
    std::uint64_t pixelOffset = 0;
};

// Damaged headers throw ImageError; sound ones that claim more than
// kMaxImageSide a side throw ImageTooLarge.
Layout parseHeaders(const std::uint8_t* data, std::size_t size, const std::string& path);

// Fails as decodeInto would, without decoding: for a file that is read
// only to be checked.
void checkPixels(const Layout& layout, std::size_t size, const std::string& path);

// Decodes the pixels into image, one value a pixel in the image model's
// form, and gives it the layout's size, format and palette; rows without
// compression only as far as used reaches. A failure leaves image as it was.
void decodeInto(Image& image, Layout layout, const std::uint8_t* data, std::size_t size, const std::string& path,
                UsedCorner used);

using bytes::le16;
using bytes::le32;

}  // namespace chipshift::bmp
