// actorforge: character sheets of 288 x 256 into eight character sheets each.
#include "apps/ProgramWindow.h"
#include "apps/actorforge/Program.h"

int main(int argc, char** argv) {
    return chipshift::programMain(chipshift::actorForgeProgram(), argc, argv, kProgramWindow,
                                  programTranslations());
}
