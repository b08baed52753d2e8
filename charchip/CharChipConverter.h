#pragma once
// The character-sheet converter: a 288 x 256 sheet of eight characters into
// eight 192 x 256 character sheets.

#include "codec/Template.h"
#include "convert/Converter.h"
#include "image/Image.h"

#include <array>
#include <string_view>

namespace chipshift::charchip {

constexpr int kSheetWidth = 288;
constexpr int kSheetHeight = 256;

// The eight outputs in the order they are written: "_<i><j>.png" for the
// character block in block column i and block row j.
inline constexpr std::array<std::string_view, 8> kOutputSuffixes{
    "_00.png", "_01.png", "_10.png", "_11.png", "_20.png", "_21.png", "_30.png", "_31.png",
};

void convertSheet(const Image& source, Image& firstWork, Image& secondWork, const Template& templ,
                  OutputSink& out);

}  // namespace chipshift::charchip
