#pragma once
// What sets the two programs apart: title, sheet size, converter, how a
// batch reports a sheet of the wrong size, and which program it is.
// Everything else is shared.

#include "convert/Converter.h"
#include "shell/Report.h"

#include <optional>
#include <string>
#include <vector>

namespace chipshift {

// Which of the two programs a definition is: the window creates its controls
// (and so tabs through them) in that program's order.
enum class ProgramKind { MapForge, ActorForge };

struct Program {
    std::string name;   // the executable's name, for usage texts
    std::string title;  // window caption, application title, box captions
    int sheetWidth = 0;
    int sheetHeight = 256;
    // The runs hand it a FileOutput for the target folder and the source path.
    ConvertSheetFn convertSheet = nullptr;
    // Every suffix the converter writes, in order; the runs use them to make
    // sure no output would replace a source file.
    std::vector<std::string> outputSuffixes;
    // The batch passes over a sheet of the wrong size silently, or says so.
    bool reportsWrongSizeInBatch = false;
    // The other program's sheet: a sheet of its size given to this program
    // is named for what it is, with the program that converts it.
    struct OtherSheet {
        std::string program;
        int width = 0, height = 0;
        Phrase hint;  // "a character sheet: convert it with %1", or the chipset's
    };
    std::optional<OtherSheet> otherSheet{};
    ProgramKind kind = ProgramKind::MapForge;
};

}  // namespace chipshift
