#include "shell/FileOutput.h"

#include "codec/PngWriter.h"
#include "shell/OutputName.h"

namespace chipshift {

void FileOutput::write(std::string_view suffix, const Image& image) {
    writePng(image, outputName(targetFolder_, sourcePath_, std::string(suffix)), files_);
}

}  // namespace chipshift
