#pragma once
// mapforge as the window and the command line see it: name, title, sheet
// size, converter, outputs and how a batch reports a wrong size.

#include "shell/Program.h"

namespace chipshift {

// Map chipsets of 480 x 256 into tilesets, autotiles and animation strips.
Program mapForgeProgram();

}  // namespace chipshift
