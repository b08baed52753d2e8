#pragma once
// The steps of one map-chip conversion, called in order by convertSheet.

#include "codec/Template.h"
#include "convert/OutputSink.h"
#include "image/Image.h"
#include "mapchip/MapChipConverter.h"

#include <cstddef>

namespace chipshift::mapchip {

// Where each step's run of outputs starts in kOutputSuffixes: output k of a
// step is written as kOutputSuffixes[first + k]. Each step's source file
// checks that its table ends where the next run starts.
constexpr std::size_t kTilesetOutput = 0;
constexpr std::size_t kFirstWaterOutput = 1;
constexpr std::size_t kFirstTerrainOutput = 4;
constexpr std::size_t kFirstAnimationOutput = 15;

// The tileset sheet, built in the first work image on a fresh template load.
void writeTilesetSheet(const Image& source, Image& sheet, const Template& templ,
                       OutputSink& out);

// The three water autotiles: frames built in the frame image (first work
// image), drawn three by three into the strip image (second work image),
// which the caller has loaded from the template once before.
void writeWaterAutotiles(const Image& source, Image& frame, Image& strip, const Template& templ,
                         OutputSink& out);

// The eleven terrain autotiles, in the first work image as the last water
// frame leaves it (96 x 128): every autotile covers that whole image.
void writeTerrainAutotiles(const Image& source, Image& work, OutputSink& out);

// The three animation strips, in the first work image made 128 x 32.
void writeAnimationStrips(const Image& source, Image& work, OutputSink& out);

}  // namespace chipshift::mapchip
