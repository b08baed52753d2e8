// The whole map-chip conversion: eighteen outputs in a fixed order.

#include "mapchip/MapChipConverter.h"

#include "mapchip/Steps.h"
#include "mapchip/WaterFrames.h"

#include <cassert>
#include <type_traits>

namespace chipshift::mapchip {

static_assert(std::is_same_v<decltype(&convertSheet), ConvertSheetFn>);

void convertSheet(const Image& source, Image& firstWork, Image& secondWork, const Template& templ,
                  OutputSink& out) {
    writeTilesetSheet(source, firstWork, templ, out);

    // The strip image is loaded from the template once for all three water
    // autotiles (three frames wide, one high); every frame reloads the frame
    // image itself.
    templ.loadInto(secondWork, 3 * kFrameWidth, kFrameHeight);
    firstWork.setHeight(kFrameHeight);
    firstWork.setWidth(kFrameWidth);
    writeWaterAutotiles(source, firstWork, secondWork, templ, out);

    // The terrain autotiles rely on the size the last water frame leaves:
    // 96 x 128 is the size of a terrain autotile, so they reuse the first
    // work image without a template load (and keep its format and palette).
    assert(firstWork.width() == kFrameWidth && firstWork.height() == kFrameHeight);
    writeTerrainAutotiles(source, firstWork, out);
    writeAnimationStrips(source, firstWork, out);
}

}  // namespace chipshift::mapchip
