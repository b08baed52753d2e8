#include "apps/actorforge/Program.h"

#include "charchip/CharChipConverter.h"
#include "codec/TextMarks.h"

namespace chipshift {

Program actorForgeProgram() {
    return Program{
        .name = "actorforge",
        // The window shows it in the language loaded, as its own captions.
        .title = CHIPSHIFT_MARKED("chipshift::MainWindow", "Chipshift キャラチップ"),
        .sheetWidth = charchip::kSheetWidth,
        .sheetHeight = charchip::kSheetHeight,
        .convertSheet = &charchip::convertSheet,
        .outputSuffixes = suffixList(charchip::kOutputSuffixes),
        .reportsWrongSizeInBatch = true,
        // mapforge's map chipset.
        .otherSheet = Program::OtherSheet{"mapforge", 480, 256, Phrase::HintMapChipset},
        .kind = ProgramKind::ActorForge,
    };
}

}  // namespace chipshift
