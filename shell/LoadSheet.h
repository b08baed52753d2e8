#pragma once
// Reading a source sheet and checking its size: one sequence for both runs.

#include "image/Image.h"
#include "shell/Program.h"

#include <string>

namespace chipshift {

struct SheetCheck {
    enum class Verdict {
        Accepted,   // read, and exactly the program's sheet size
        WrongSize,  // another size: its data checked but not kept (only its header, over the size limit)
        NotRead,    // not read because of its extension
    };
    Verdict verdict = Verdict::NotRead;
    int width = 0, height = 0;  // the size found
    bool accepted() const { return verdict == Verdict::Accepted; }
};

// Reads path into source by its extension and checks the size, height then
// width. A sound image over the size limit is a sheet of the wrong size, not
// damage. A file of another size is read through and checked as any other,
// so damage stays damage, but its picture is never held: it costs no more
// memory than its file. Unless accepted, source is left empty. Errors of reading leave as
// exceptions naming the path.
SheetCheck loadSheet(const Program& program, Image& source, const std::string& path);

}  // namespace chipshift
