/*
 * Builds the Program descriptions of mapforge and actorforge from their converter headers: sheet
 * size, conversion function and output suffixes, beside each program's name and window title.
 */
#include "apps/Programs.h"

#include "charchip/CharChipConverter.h"
#include "mapchip/MapChipConverter.h"

namespace chipshift {

Program mapForgeProgram() {
    return Program{
        .name = "mapforge",
        .title = "Chipshift マップチップ",
        .sheetWidth = mapchip::kSheetWidth,
        .sheetHeight = mapchip::kSheetHeight,
        .convertSheet = &mapchip::convertSheet,
        .outputSuffixes = mapchip::outputSuffixes(),
        .reportsWrongSizeInBatch = false,
    };
}

// Same shape as mapForgeProgram; of the two, only this one sets reportsWrongSizeInBatch.
Program actorForgeProgram() {
    return Program{
        .name = "actorforge",
        .title = "Chipshift キャラチップ",
        .sheetWidth = charchip::kSheetWidth,
        .sheetHeight = charchip::kSheetHeight,
        .convertSheet = &charchip::convertSheet,
        .outputSuffixes = charchip::outputSuffixes(),
        .reportsWrongSizeInBatch = true,
    };
}

}  // namespace chipshift
