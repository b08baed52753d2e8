#pragma once
// The reader of the old projects' own compressed picture format (".xyz"):
// "XYZ1", the width and the height as unsigned 16-bit little-endian numbers,
// then one zlib stream holding a 256-entry RGB palette (768 bytes) and one
// palette index a pixel, rows top to bottom, no padding.

#include "codec/ExpectedSize.h"
#include "image/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace chipshift {

// Reads the picture at path into image as an 8-bit indexed image with a
// 256-entry palette: the same image an 8-bit bitmap of the same pixels and
// colour table gives. A size over kMaxImageSide throws ImageTooLarge before
// anything is inflated; every other failure throws an ImageError naming
// path. On failure the image is left as it was. Given an expected size, a
// sound file of another size throws ImageOfOtherSize once its whole stream
// is checked, none of it kept.
void readXyz(Image& image, const std::string& path, const ExpectedSize& expected = {});

// The same from bytes in memory; path only names the source in messages.
// Bytes after the end of the zlib stream are ignored.
void readXyzBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected = {});

}  // namespace chipshift
