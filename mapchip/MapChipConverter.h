#pragma once
// The map-chip converter: a 480 x 256 chipset into the tileset sheet, three
// water autotiles, eleven terrain autotiles and three animation strips.

#include "codec/Template.h"
#include "convert/Converter.h"
#include "image/Image.h"

#include <array>
#include <string_view>

namespace chipshift::mapchip {

constexpr int kSheetWidth = 480;
constexpr int kSheetHeight = 256;

// The eighteen outputs in the order they are written. Every step writes a run
// of them and checks at compile time that its table has one row per suffix
// of its run (mapchip/Steps.h).
inline constexpr std::array<std::string_view, 18> kOutputSuffixes{
    ".png",                                                      // tileset sheet
    "_Auto00.png", "_Auto01.png", "_Auto02.png",                 // water autotiles
    "_Auto03.png", "_Auto04.png", "_Auto05.png", "_Auto06.png",  // terrain autotiles
    "_Auto07.png", "_Auto08.png", "_Auto09.png", "_Auto10.png",
    "_Auto11.png", "_Auto12.png", "_Auto13.png",
    "_Anime0.png", "_Anime1.png", "_Anime2.png",                 // animation strips
};

void convertSheet(const Image& source, Image& firstWork, Image& secondWork, const Template& templ,
                  OutputSink& out);

}  // namespace chipshift::mapchip
