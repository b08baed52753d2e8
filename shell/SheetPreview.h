#pragma once
// What a single-file run would write for a source sheet, made in memory: the
// sheet is read and checked as the runs read and check it, and the program's
// own converter makes every output into a MemoryOutput. Nothing is written.

#include "image/Image.h"
#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/Report.h"
#include "shell/RunOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace chipshift {

struct SheetPreview {
    enum class Status {
        Ready,         // pictures holds the source and every output
        NoSource,      // the path is empty
        Missing,       // no file at the path (a folder is not a file either)
        NotSheetFile,  // not of a format read (codec/FormatRegistry.h), so a run would not read it
        Unreadable,    // reading failed; error says why, naming the path
        WrongSize,     // read, but not the program's sheet size
        TooLarge,      // its header gives a side over the size limit
        Refused,       // a run into the target folder would write nothing; error says why
        Failed,        // the conversion failed (the template, most likely); error says why
        KeyRefused,    // transparency asked for, and a run would refuse the sheet; error is its message
        Cancelled,     // a newer request made this one stale before it was done
    };
    struct Picture {
        std::string fileName;  // the source's file name, or the output's file name
        Image image;
    };

    Status status = Status::NoSource;
    std::string sourcePath;
    Report error = Report::asItIs({});          // Unreadable, Refused, Failed, KeyRefused
    int width = 0, height = 0;                  // WrongSize, TooLarge: the size found
    int expectedWidth = 0, expectedHeight = 0;  // WrongSize, TooLarge: the program's sheet size
    // Ready: the source sheet first, then each output in the order a run
    // writes them, under the file name the run gives it.
    std::vector<Picture> pictures;
};

// The preview of sourcePath. Where targetFolder names an existing folder,
// the sheet is checked as a run into it checks it: an output that would
// replace the source, or a name too long for its file system, is Refused
// with the run's message or error. stale, when given, is asked as the
// source and the template are read and before each output is kept; once it
// answers true the work stops and the preview is Cancelled.
// Never throws for what a source or the template holds: every failure is a
// status. With transparency in options, the outputs carry their key planes
// (the pixels a file would make transparent).
SheetPreview previewSheet(const Program& program, const Template& templ, const std::string& sourcePath,
                          const std::string& targetFolder = {}, const std::function<bool()>& stale = {},
                          const RunOptions& options = {});

}  // namespace chipshift
