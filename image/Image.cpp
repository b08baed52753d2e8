#include "image/Image.h"

#include <algorithm>
#include <cassert>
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

void Image::resize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxImageSide || height > kMaxImageSide)
        throw std::length_error("image size out of range");
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                    resizeFill());
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    for (int y = 0; y < keepH; ++y)
        std::copy_n(row(y), keepW, next.begin() + static_cast<std::ptrdiff_t>(y) * width);
    if (!keys_.empty()) {
        std::vector<std::uint8_t> nextKeys(next.size(), 0);
        for (int y = 0; y < keepH; ++y)
            std::copy_n(keyRow(y), keepW, nextKeys.begin() + static_cast<std::ptrdiff_t>(y) * width);
        keys_ = std::move(nextKeys);
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(next);
}

}  // namespace chipshift
