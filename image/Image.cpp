#include "image/Image.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

namespace chipshift {

Color Image::colorAt(int x, int y) const { return colorOf(format_, pixel(x, y), palette_); }

void Image::assign(int width, int height, PixelFormat format, Palette palette,
                   std::vector<std::uint32_t> pixels) {
    assert(pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    width_ = width;
    height_ = height;
    format_ = format;
    palette_ = std::move(palette);
    pixels_ = std::move(pixels);
    keys_.clear();
}

void Image::makeKeyPlane() {
    if (keys_.empty()) keys_.assign(pixels_.size(), 0);
}

void Image::setWidth(int width) {
    if (width != width_) resize(width, height_);
}

void Image::setHeight(int height) {
    if (height != height_) resize(width_, height);
}

// Without a drawing surface every bit set, whatever colour that is; with one
// white, in an indexed format the palette entry nearest to it.
std::uint32_t Image::resizeFill() const {
    return visitFormat(format_, [this]<class F>(F) -> std::uint32_t {
        return surface_ ? F::valueOf(kWhite, palette_) : F::allBits;
    });
}

namespace {

// Gives the rows of values (oldW x oldH, row by row) the width newW and the
// height newH in place: each kept row moves to its new place, in an order
// that reads every row before anything is written over it, and every value
// outside the kept rows and columns becomes fill. The capacity for the
// larger of both sizes must be reserved already: nothing here allocates, so
// nothing throws.
template <class T>
void reshapeRows(std::vector<T>& values, int oldW, int oldH, int newW, int newH, T fill) {
    const auto at = [](int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w); };
    const std::size_t n = at(newH, newW);
    const int keepW = std::min(oldW, newW), keepH = std::min(oldH, newH);
    const std::size_t oldSize = values.size();
    if (n > oldSize) values.resize(n, fill);  // fills the values past the old ones
    T* v = values.data();
    if (newW > oldW) {
        // Rows move further down: the last one first.
        for (int y = keepH - 1; y >= 0; --y) {
            std::memmove(v + at(y, newW), v + at(y, oldW), static_cast<std::size_t>(keepW) * sizeof(T));
            std::fill(v + at(y, newW) + keepW, v + at(y + 1, newW), fill);
        }
    } else if (newW < oldW) {
        for (int y = 0; y < keepH; ++y)
            std::memmove(v + at(y, newW), v + at(y, oldW), static_cast<std::size_t>(keepW) * sizeof(T));
    }
    // Below the kept rows, where old values stood; no row moved past them.
    const std::size_t below = at(keepH, newW);
    std::fill(v + below, v + std::max(below, std::min(n, oldSize)), fill);
    values.resize(n);
}

}  // namespace

// The work images are resized for nearly every output (a template load, then
// the output's size): done in place, in the memory the image already has,
// so that no new array is made and cleared each time.
void Image::resize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxImageSide || height > kMaxImageSide)
        throw std::length_error("image size out of range");
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The only steps that may fail, before anything changes.
    pixels_.reserve(std::max(n, pixels_.size()));
    if (!keys_.empty()) keys_.reserve(std::max(n, keys_.size()));
    reshapeRows(pixels_, width_, height_, width, height, resizeFill());
    if (!keys_.empty()) reshapeRows<std::uint8_t>(keys_, width_, height_, width, height, 0);
    width_ = width;
    height_ = height;
}

}  // namespace chipshift
