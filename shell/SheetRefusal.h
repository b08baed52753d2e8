#pragma once
// Why a sheet was not converted, told the same way whether a folder batch
// passes it over or a single-file run refuses it: the size found or the
// extension that kept it from being read, with the likely fix where there
// is one (a sheet of the other program, an extension in upper case).

#include "shell/LoadSheet.h"
#include "shell/Program.h"
#include "shell/UserInterface.h"

#include <string>

namespace chipshift {

// The refusal of path, whose check did not accept it.
PassedOverEntry refusalOf(const Program& program, const std::string& path, const SheetCheck& check);

}  // namespace chipshift
