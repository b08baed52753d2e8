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
        .kind = ProgramKind::MapForge,
    };
}

}  // namespace chipshift
