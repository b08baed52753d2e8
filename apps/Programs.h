#pragma once
// The two programs as the window and the command line see them: name, title,
// sheet size, converter, outputs and how a batch reports a wrong size. The
// programs' start-up and the screenshot tour share these definitions.

#include "shell/Program.h"

namespace chipshift {

// Map chipsets of 480 x 256 into tilesets, autotiles and animation strips.
Program mapForgeProgram();
// Character sheets of 288 x 256 into eight character sheets each.
Program actorForgeProgram();

}  // namespace chipshift
