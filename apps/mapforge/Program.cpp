#include "apps/mapforge/Program.h"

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
        // actorforge's character sheet.
        .otherSheet = Program::OtherSheet{"actorforge", 288, 256, Phrase::HintCharacterSheet},
    };
}

}  // namespace chipshift
