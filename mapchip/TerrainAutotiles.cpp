// The last fourteen outputs: the eleven terrain autotiles (each a whole
// terrain block doubled) and the three animation strips (the four frames of
// one animated chip side by side). Every file's copies cover the whole work
// image, so nothing of its earlier content shows.

#include "mapchip/CopyTable.h"
#include "mapchip/Steps.h"
#include "mapchip/WaterFrames.h"

#include <array>

namespace chipshift::mapchip {
namespace {

constexpr Rect kWholeAutotile{0, 0, 96, 128};
// The autotiles are built in the image the last water frame leaves.
static_assert(kWholeAutotile.width() == kFrameWidth && kWholeAutotile.height() == kFrameHeight);

// One copy per terrain autotile. Terrain block 6 (144, 0)-(192, 64) gets no
// file; the numbering runs on without a gap.
constexpr auto kTerrainAutotiles = std::to_array<CopyRow>({
    {{0, 128, 48, 192}, kWholeAutotile},     // block 1
    {{48, 128, 96, 192}, kWholeAutotile},    // block 2
    {{0, 192, 48, 256}, kWholeAutotile},     // block 3
    {{48, 192, 96, 256}, kWholeAutotile},    // block 4
    {{96, 0, 144, 64}, kWholeAutotile},      // block 5
    {{96, 64, 144, 128}, kWholeAutotile},    // block 7
    {{144, 64, 192, 128}, kWholeAutotile},   // block 8
    {{96, 128, 144, 192}, kWholeAutotile},   // block 9
    {{144, 128, 192, 192}, kWholeAutotile},  // block 10
    {{96, 192, 144, 256}, kWholeAutotile},   // block 11
    {{144, 192, 192, 256}, kWholeAutotile},  // block 12
});
static_assert(kFirstTerrainOutput + kTerrainAutotiles.size() == kFirstAnimationOutput);

// Four copies per animation strip: frame k of an animated chip lies at
// y 64 + 16k and goes to x 32k of its strip.
using AnimationStrip = std::array<CopyRow, 4>;
constexpr auto kAnimationStrips = std::to_array<AnimationStrip>({
    {{{{48, 64, 64, 80}, {0, 0, 32, 32}},         // chip column 3, frame 0
      {{48, 80, 64, 96}, {32, 0, 64, 32}},        //                frame 1
      {{48, 96, 64, 112}, {64, 0, 96, 32}},       //                frame 2
      {{48, 112, 64, 128}, {96, 0, 128, 32}}}},   //                frame 3
    {{{{64, 64, 80, 80}, {0, 0, 32, 32}},         // chip column 4, frame 0
      {{64, 80, 80, 96}, {32, 0, 64, 32}},        //                frame 1
      {{64, 96, 80, 112}, {64, 0, 96, 32}},       //                frame 2
      {{64, 112, 80, 128}, {96, 0, 128, 32}}}},   //                frame 3
    {{{{80, 64, 96, 80}, {0, 0, 32, 32}},         // chip column 5, frame 0
      {{80, 80, 96, 96}, {32, 0, 64, 32}},        //                frame 1
      {{80, 96, 96, 112}, {64, 0, 96, 32}},       //                frame 2
      {{80, 112, 96, 128}, {96, 0, 128, 32}}}},   //                frame 3
});
static_assert(kFirstAnimationOutput + kAnimationStrips.size() == kOutputSuffixes.size());

}  // namespace

void writeTerrainAutotiles(const Image& source, Image& work, OutputSink& out) {
    for (std::size_t n = 0; n < kTerrainAutotiles.size(); ++n) {
        copyRows(source, {&kTerrainAutotiles[n], 1}, work);
        out.write(kOutputSuffixes[kFirstTerrainOutput + n], work);
    }
}

void writeAnimationStrips(const Image& source, Image& work, OutputSink& out) {
    for (std::size_t n = 0; n < kAnimationStrips.size(); ++n) {
        work.setHeight(32);
        work.setWidth(128);
        copyRows(source, kAnimationStrips[n], work);
        out.write(kOutputSuffixes[kFirstAnimationOutput + n], work);
    }
}

}  // namespace chipshift::mapchip
