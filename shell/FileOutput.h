#pragma once
// The runs' output sink: every output a PNG file in the target folder, named
// after the source sheet.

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

    // Writes image to outputName(targetFolder, sourcePath, suffix); a failed
    // write throws ImageError naming that path.
    void write(std::string_view suffix, const Image& image) override;

private:
    std::string targetFolder_;
    std::string sourcePath_;
};

}  // namespace chipshift
