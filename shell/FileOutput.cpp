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
    // The converter goes on changing its work image: the encoder gets the
    // rows as the file will hold them, packed here (for an indexed image a
    // quarter of a copy of it), so that it has nothing left to do but
    // compress them. An image the format cannot hold is refused here, as
    // without the encoders, after any earlier output's error.
    std::shared_ptr<const PngRows> png;
    try {
        png = std::make_shared<const PngRows>(preparePng(image, path));
    } catch (...) {
        waitForEncoders();
        throwFirstError();
        throw;
    }
    // Made here, in the converter's order: the checks and the first errors
    // come as they would without the encoders.
    ReplacingFile& file = files_.create(path);
    std::size_t index;
    {
        const std::lock_guard lock(errorsMutex_);
        index = errors_.size();
        errors_.emplace_back();
    }
    encoders_->run([this, &file, index, png] {
        try {
            writePng(*png, file);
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
