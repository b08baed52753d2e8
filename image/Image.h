#pragma once
// The one raster type of the system: size, pixel format, palette, pixels and
// the drawing-surface flag.
//
// Pixels are stored one 32-bit value each, in the image's own format: an
// index for the indexed formats, the 16-bit value for 5-5-5 and 5-6-5, and
// 0xRRGGBB (plus the unread fourth byte in bits 24-31 for 32-bit). The sheets
// are small, so one word a pixel keeps every operation a plain array walk.

#include "image/Palette.h"
#include "image/PixelFormat.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace chipshift {

// The largest side a loaded image may have. Sheets are 480 x 256 and the
// template a few hundred pixels a side; anything beyond this is a damaged or
// hostile header, refused before any memory is allocated for it. At one word
// a pixel the largest image takes 64 MiB; a template taller than the
// 1536-row tileset sheet is cut anyway.
constexpr int kMaxImageSide = 4096;

class Image {
public:
    Image() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    PixelFormat format() const { return format_; }
    const Palette& palette() const { return palette_; }

    // The drawing surface comes into being at the first copy or draw the
    // image takes part in, as source or destination, and then stays. It is
    // not pixel content, so marking a source that is otherwise only read is
    // allowed on a const image.
    bool hasSurface() const { return surface_; }
    void markSurface() const { surface_ = true; }

    std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, std::uint32_t v) { pixels_[index(x, y)] = v; }
    Color colorAt(int x, int y) const;

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t* row(int y) { return pixels_.data() + index(0, y); }
    const std::uint32_t* row(int y) const { return pixels_.data() + index(0, y); }

    // The key plane: one byte a pixel, 1 where the pixel was copied from a
    // key-coloured source pixel (one to be made transparent), 0 elsewhere.
    // An image has none until a source is marked or a copy brings one, so
    // nothing is paid for it unless transparency is asked for. Region copies
    // carry it along with the colours; loads and template pixels have none.
    bool hasKeyPlane() const { return !keys_.empty(); }
    const std::vector<std::uint8_t>& keys() const { return keys_; }
    bool isKey(int x, int y) const { return !keys_.empty() && keys_[index(x, y)] != 0; }
    // Makes the plane (all 0) if there is none yet.
    void makeKeyPlane();
    std::uint8_t* keyRow(int y) { return keys_.data() + index(0, y); }
    const std::uint8_t* keyRow(int y) const { return keys_.data() + index(0, y); }

    // What a load does: replaces size, format, palette and pixels, and drops
    // the key plane. The drawing surface, if the image has one, remains.
    void assign(int width, int height, PixelFormat format, Palette palette,
                std::vector<std::uint32_t> pixels);

    // The same, decoding straight into the image's own memory: row(y, out)
    // writes the width values of row y (top row first) into out, and must
    // not throw. The pixel array keeps its memory from one load to the next,
    // so a work image loaded over and over allocates nothing and clears
    // nothing once it has been as large (a template is read at every load).
    // Running out of memory (std::bad_alloc) leaves the image as it was.
    template <class RowFn>
    void assignRows(int width, int height, PixelFormat format, Palette palette, RowFn row);

    // The resize rule: an unchanged value changes nothing; otherwise a new
    // array in the same format, filled (white with a surface, every bit set
    // without one), with the old pixels put back at the top left. A key
    // plane follows, the new pixels not key.
    void setWidth(int width);
    void setHeight(int height);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void resize(int width, int height);
    std::uint32_t resizeFill() const;

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::None;
    Palette palette_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> keys_;  // empty, or one byte a pixel
    mutable bool surface_ = false;
};

template <class RowFn>
void Image::assignRows(int width, int height, PixelFormat format, Palette palette, RowFn row) {
    const auto w = static_cast<std::size_t>(width);
    pixels_.reserve(w * static_cast<std::size_t>(height));  // the one step that may fail
    // The rows that fit in the values the array holds now are written there;
    // the others are made in a buffer and appended, since growing the array
    // by resize() would clear every new value before its row overwrites it.
    const int inPlace = w == 0 ? 0 : static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(height), pixels_.size() / w));
    pixels_.resize(static_cast<std::size_t>(inPlace) * w);
    for (int y = 0; y < inPlace; ++y) row(y, pixels_.data() + static_cast<std::size_t>(y) * w);
    std::uint32_t buffer[kMaxImageSide];
    for (int y = inPlace; y < height; ++y) {
        row(y, buffer);
        pixels_.insert(pixels_.end(), buffer, buffer + w);
    }
    width_ = width;
    height_ = height;
    format_ = format;
    palette_ = std::move(palette);
    keys_.clear();
}

}  // namespace chipshift
