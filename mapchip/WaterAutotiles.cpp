// The three water autotiles: each a 288 x 128 strip of three animation
// frames side by side, frame k drawn at (96k, 0).

#include "mapchip/Steps.h"
#include "mapchip/WaterFrames.h"

#include "image/RegionCopy.h"

#include <array>

namespace chipshift::mapchip {
namespace {

constexpr int kStripWidth = 3 * kFrameWidth;
constexpr int kStripHeight = kFrameHeight;

struct FrameSource {
    int x, y, sx;  // water column corner and sea chip left edge (sx unused for deep sea)
};

struct WaterStrip {
    bool deep;  // deep-sea frames instead of shallow-water ones
    std::array<FrameSource, 3> frames;
};

// Frame k of each strip takes column k of its block; both shallow strips take
// their open water from sea chip k.
constexpr auto kWaterStrips = std::to_array<WaterStrip>({
    {false, {{{0, 0, 0}, {16, 0, 16}, {32, 0, 32}}}},   // first water block
    {false, {{{48, 0, 0}, {64, 0, 16}, {80, 0, 32}}}},  // second water block
    {true, {{{0, 0, 0}, {16, 0, 0}, {32, 0, 0}}}},      // deep-sea block
});
static_assert(kFirstWaterOutput + kWaterStrips.size() == kFirstTerrainOutput);

}  // namespace

void writeWaterAutotiles(const Image& source, Image& frame, Image& strip, const Template& templ,
                         OutputSink& out) {
    for (std::size_t n = 0; n < kWaterStrips.size(); ++n) {
        const WaterStrip& s = kWaterStrips[n];
        strip.setWidth(kStripWidth);
        strip.setHeight(kStripHeight);
        for (int k = 0; k < 3; ++k) {
            const FrameSource& f = s.frames[k];
            if (s.deep)
                buildDeepSeaFrame(f.x, f.y, source, frame, templ);
            else
                buildShallowWaterFrame(f.x, f.y, f.sx, source, frame, templ);
            draw(frame, strip, kFrameWidth * k, 0);
        }
        out.write(kOutputSuffixes[kFirstWaterOutput + n], strip);
    }
}

}  // namespace chipshift::mapchip
