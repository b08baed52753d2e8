#pragma once
// PNG output of an image in its own pixel format.

#include "image/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chipshift {

// An image made ready to be written as PNG: the header's numbers, the PLTE
// and tRNS entries and every row as the file has it unfiltered, taken whole
// from the image, so that the image may change while this is written on
// another thread. An indexed format's rows take a quarter of the image's
// memory.
struct PngRows {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    int colorType = 2;
    bool indexed = false;
    std::vector<std::uint8_t> plte;  // red, green, blue of each entry
    std::vector<std::uint8_t> trns;  // alpha of the entries up to the last transparent one
    std::size_t rowBytes = 0;        // of one packed row
    std::size_t bytesPerPixel = 3;   // 1 for the indexed formats
    // height rows, top row first, each its filter byte (0, none) and rowBytes packed bytes
    // (not cleared when made: every byte is written before it is read)
    std::unique_ptr<std::uint8_t[]> rows;

    std::uint8_t* row(int y) { return rows.get() + static_cast<std::size_t>(y) * (rowBytes + 1); }
    const std::uint8_t* row(int y) const { return rows.get() + static_cast<std::size_t>(y) * (rowBytes + 1); }
};

// image made ready for writePng, in the form writePng(image, …) describes. An
// image the format cannot hold (empty, an index beyond its depth, a palette
// entry both transparent and opaque) throws ImageError naming path.
PngRows preparePng(const Image& image, const std::string& path);

class ReplacingFile;
class ReplacingFileSet;

// Writes image to path as a PNG file, not interlaced:
//   1-, 4-, 8-bit indexed -> bit depth 1, 4, 8, colour type 3, PLTE of every entry
//   16-, 24-, 32-bit      -> bit depth 8, colour type 2 (16-bit channels widened)
// Without key pixels (image/KeyColour.h) never tRNS or alpha. With them an
// indexed image gets a tRNS chunk giving alpha 0 to the palette entries its
// key pixels use (an entry also used by another pixel is refused), and a
// direct-colour image is written as colour type 6 (RGBA), alpha 0 at its key
// pixels and 255 elsewhere. The file is written under a temporary name in the same
// folder and renamed over path only when complete, so a failed write leaves
// whatever stood at path untouched. An existing file at path that cannot be
// written (no write permission bit) is refused. Failures throw ImageError
// naming path. The file is on the disk under its name when the call returns.
void writePng(const Image& image, const std::string& path);

// The same, as one file of a set that is flushed and renamed together with
// the others by files.commit(): until then the file has not replaced path.
void writePng(const Image& image, const std::string& path, ReplacingFileSet& files);

// The same into a file made already (so that the files of a set can be made
// in their order and written by several threads at once).
void writePng(const Image& image, ReplacingFile& file);
void writePng(const PngRows& png, ReplacingFile& file);

}  // namespace chipshift
