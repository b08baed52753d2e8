#pragma once
// Nearest-neighbour reduction of a picture, for small previews of pixel art:
// every pixel of the result is one pixel of the original, so hard edges and
// palette indices stay as drawn.

#include "image/Image.h"

namespace chipshift {

// The picture reduced to fit within maxSide x maxSide, its aspect kept (each
// side at least one pixel); a picture that already fits is returned as it
// is. Same pixel format and palette.
Image scaledToFit(const Image& image, int maxSide);

}  // namespace chipshift
