#include "apps/mapforge/Program.h"

#include "mapchip/MapChipConverter.h"
#include "codec/TextMarks.h"

namespace chipshift {

Program mapForgeProgram() {
    return Program{
        .name = "mapforge",
        // The window shows it in the language loaded, as its own captions.
        .title = CHIPSHIFT_MARKED("chipshift::MainWindow", "Chipshift マップチップ"),
        .sheetWidth = mapchip::kSheetWidth,
        .sheetHeight = mapchip::kSheetHeight,
        .convertSheet = &mapchip::convertSheet,
        .outputSuffixes = suffixList(mapchip::kOutputSuffixes),
        .reportsWrongSizeInBatch = false,
        // actorforge's character sheet.
        .otherSheet = Program::OtherSheet{"actorforge", 288, 256, Phrase::HintCharacterSheet},
        .kind = ProgramKind::MapForge,
    };
}

}  // namespace chipshift
