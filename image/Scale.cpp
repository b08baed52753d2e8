/*
 * Reduces an image by nearest-neighbour sampling. When a side exceeds maxSide, it computes rounded
 * target sides, takes for each result pixel the source pixel under its centre, and assembles a new
 * image with the original format and palette.
 */
#include "image/Scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace chipshift {

Image scaledToFit(const Image& image, int maxSide) {
    const int w = image.width(), h = image.height();
    if (image.empty() || maxSide <= 0 || (w <= maxSide && h <= maxSide)) return image;
    // The longer side becomes maxSide; the other keeps the ratio, rounded.
    const int longer = std::max(w, h);
    // Example: w = 300, h = 100, maxSide = 64 gives newW = (19200 + 150) / 300 = 64 and newH =
    // (6400 + 150) / 300 = 21.
    const int newW = std::max(1, static_cast<int>((std::int64_t{w} * maxSide + longer / 2) / longer));
    const int newH = std::max(1, static_cast<int>((std::int64_t{h} * maxSide + longer / 2) / longer));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(newW) * static_cast<std::size_t>(newH));
    for (int y = 0; y < newH; ++y) {
        // The source pixel under the centre of each result pixel.
        const int sy = static_cast<int>((std::int64_t{y} * 2 + 1) * h / (std::int64_t{newH} * 2));
        const std::uint32_t* from = image.row(sy);
        std::uint32_t* to = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(newW);
        for (int x = 0; x < newW; ++x)
            to[x] = from[(std::int64_t{x} * 2 + 1) * w / (std::int64_t{newW} * 2)];
    }
    Image scaled;
    scaled.assign(newW, newH, image.format(), image.palette(), std::move(pixels));
    return scaled;
}

}  // namespace chipshift
