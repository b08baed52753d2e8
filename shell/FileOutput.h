#pragma once
// The runs' output sink: every output a PNG file in the target folder, named
// after the source sheet. The outputs of one sheet are replaced together:
// none takes its name before commit().

#include "codec/ReplacingFileSet.h"
#include "convert/OutputSink.h"

#include <string>
#include <utility>

namespace chipshift {

class FileOutput : public OutputSink {
public:
    FileOutput(std::string targetFolder, std::string sourcePath)
        : targetFolder_(std::move(targetFolder)), sourcePath_(std::move(sourcePath)) {}

    const std::string& targetFolder() const { return targetFolder_; }
    const std::string& sourcePath() const { return sourcePath_; }

    // Writes image for outputName(targetFolder, sourcePath, suffix), not yet
    // under that name; a failed write throws ImageError naming that path.
    void write(std::string_view suffix, const Image& image) override;

    // The outputs written so far, to be committed together (on the disk and
    // under their names); dropped uncommitted, they leave nothing behind.
    ReplacingFileSet takeFiles() { return std::move(files_); }

private:
    std::string targetFolder_;
    std::string sourcePath_;
    ReplacingFileSet files_;
};

}  // namespace chipshift
