#pragma once
// The two builders of one water autotile frame (96 x 128).

#include "codec/Template.h"
#include "image/Image.h"

namespace chipshift::mapchip {

constexpr int kFrameWidth = 96;
constexpr int kFrameHeight = 128;

// A shallow-water frame from the water column whose top-left corner is (x, y)
// and the sea chip at (sx, 64). The frame image is first reloaded from the
// template and made 96 x 128; the top-middle cell keeps what that leaves.
void buildShallowWaterFrame(int x, int y, int sx, const Image& source, Image& frame,
                            const Template& templ);

// A deep-sea frame from the deep-sea column at (x, y + 96), prepared the same way.
void buildDeepSeaFrame(int x, int y, const Image& source, Image& frame, const Template& templ);

}  // namespace chipshift::mapchip
