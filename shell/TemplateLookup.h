#pragma once
// Where the programs find their template.

#include "codec/Template.h"

#include <string>

namespace chipshift {

// The moto.bmp beside the running executable, found through the
// executable's resolved path, so a copy of the program in another folder
// uses the template beside that copy.
Template templateBesideExecutable();

// The folder of the running executable, ending in "/".
std::string executableFolder();

}  // namespace chipshift
