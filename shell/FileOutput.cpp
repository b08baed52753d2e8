#include "shell/FileOutput.h"

#include "codec/PngWriter.h"
#include "shell/OutputName.h"

#include <memory>

namespace chipshift {

FileOutput::~FileOutput() { waitForEncoders(); }

void FileOutput::waitForEncoders() {
    if (encoders_) encoders_->waitIdle();
}

void FileOutput::throwFirstError() {
    std::exception_ptr first;
    {
        const std::lock_guard lock(errorsMutex_);
        for (const std::exception_ptr& error : errors_)
            if (error) {
                first = error;
                break;
            }
    }
    if (!first) return;
    waitForEncoders();
    files_ = ReplacingFileSet();
    std::rethrow_exception(first);
}

void FileOutput::write(std::string_view suffix, const Image& image) {
    const std::string path = outputName(targetFolder_, sourcePath_, std::string(suffix));
    if (!encoders_ || !encoders_->parallel()) {
        writePng(image, path, files_);
        return;
    }
    // An output that failed stops the conversion, as a write of its own would.
    throwFirstError();
    // Made here, in the converter's order: the checks and the first errors
    // come as they would without the encoders.
    ReplacingFile& file = files_.create(path);
    std::size_t index;
    {
        const std::lock_guard lock(errorsMutex_);
        index = errors_.size();
        errors_.emplace_back();
    }
    // The converter goes on changing its work image: the encoder gets a copy.
    auto copy = std::make_shared<const Image>(image);
    encoders_->run([this, &file, index, copy] {
        try {
            writePng(*copy, file);
        } catch (...) {
            const std::lock_guard lock(errorsMutex_);
            errors_[index] = std::current_exception();
        }
    });
}

ReplacingFileSet FileOutput::takeFiles() {
    waitForEncoders();
    throwFirstError();
    errors_.clear();
    return std::move(files_);
}

}  // namespace chipshift
