#pragma once
// PNG decoding into an image (libpng underneath).

#include "codec/ExpectedSize.h"
#include "image/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace chipshift {

// Decodes the PNG file at path into image. Palette images keep their indices
// and PLTE (bit depth 2 becomes 4-bit indexed); grey becomes indexed with an
// evenly spaced grey palette; RGB and RGBA become 24-bit; 16-bit samples give
// their high byte; alpha and tRNS never change a pixel. On any failure an
// ImageError naming path is thrown and image is left as it was; a sound
// header claiming more than kMaxImageSide a side throws ImageTooLarge,
// without the pixels being read. Given an expected size, a sound file of
// another size throws ImageOfOtherSize once all its rows are checked, none
// of them kept.
void readPng(Image& image, const std::string& path, const ExpectedSize& expected = {});

// The same from bytes in memory; path only names the source in messages.
void readPngBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected = {});

}  // namespace chipshift
