#include "apps/actorforge/Program.h"

#include "charchip/CharChipConverter.h"

namespace chipshift {

Program actorForgeProgram() {
    return Program{
        .name = "actorforge",
        .title = "Chipshift キャラチップ",
        .sheetWidth = charchip::kSheetWidth,
        .sheetHeight = charchip::kSheetHeight,
        .convertSheet = &charchip::convertSheet,
        .outputSuffixes = charchip::outputSuffixes(),
        .reportsWrongSizeInBatch = true,
        // mapforge's map chipset.
        .otherSheet = Program::OtherSheet{"mapforge", 480, 256, Phrase::HintMapChipset},
    };
}

}  // namespace chipshift
