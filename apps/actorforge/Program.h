#pragma once
// actorforge as the window and the command line see it: name, title, sheet
// size, converter, outputs and how a batch reports a wrong size.

#include "shell/Program.h"

namespace chipshift {

// Character sheets of 288 x 256 into eight character sheets each.
Program actorForgeProgram();

}  // namespace chipshift
