#include "shell/FileOutput.h"

#include "codec/PngWriter.h"
#include "shell/OutputName.h"

#include <memory>

namespace chipshift {

FileOutput::~FileOutput() {
    if (!handedOver_) waitForEncoders();
}

void FileOutput::waitForEncoders() {
    if (encoders_) encoders_->waitIdle();
}

void FileOutput::throwFirstError() {
    std::exception_ptr first;
    {
        const std::lock_guard lock(encoding_->mutex);
        for (const std::exception_ptr& error : encoding_->errors)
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
        const std::lock_guard lock(encoding_->mutex);
        index = encoding_->errors.size();
        encoding_->errors.emplace_back();
        ++encoding_->inWork;
    }
    encoders_->run([encoding = encoding_, &file, index, png] {
        std::exception_ptr error;
        try {
            writePng(*png, file);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(encoding->mutex);
        encoding->errors[index] = error;
        if (--encoding->inWork == 0) encoding->finished.notify_all();
    });
}

ReplacingFileSet FileOutput::takeFiles() {
    waitForEncoders();
    throwFirstError();
    encoding_ = std::make_shared<Encoding>();
    return std::move(files_);
}

ReplacingFileSet FileOutput::takeFilesStillWriting() {
    throwFirstError();
    ReplacingFileSet files = std::move(files_);
    files.stillWriting([encoding = encoding_] {
        std::unique_lock lock(encoding->mutex);
        encoding->finished.wait(lock, [&] { return encoding->inWork == 0; });
        for (const std::exception_ptr& error : encoding->errors)
            if (error) std::rethrow_exception(error);
    });
    encoding_ = std::make_shared<Encoding>();
    handedOver_ = true;
    return files;
}

}  // namespace chipshift
