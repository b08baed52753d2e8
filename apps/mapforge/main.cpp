// mapforge: map chipsets of 480 x 256 into tilesets, autotiles and animation strips.
#include "apps/ProgramWindow.h"
#include "apps/mapforge/Program.h"

int main(int argc, char** argv) {
    return chipshift::programMain(chipshift::mapForgeProgram(), argc, argv, kProgramWindow,
                                  programTranslations());
}
