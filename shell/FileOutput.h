#pragma once
// The runs' output sink: every output a PNG file in the target folder, named
// after the source sheet. The outputs of one sheet are replaced together:
// none takes its name before commit(). With encoders, each output is packed
// here and encoded on one of their threads while the conversion makes the
// next (or here, when every worker has one waiting already).

#include "codec/ReplacingFileSet.h"
#include "convert/OutputSink.h"
#include "shell/OutputEncoders.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace chipshift {

class FileOutput : public OutputSink {
public:
    FileOutput(std::string targetFolder, std::string sourcePath, OutputEncoders* encoders = nullptr)
        : targetFolder_(std::move(targetFolder)), sourcePath_(std::move(sourcePath)), encoders_(encoders) {}
    ~FileOutput() override;  // waits for the outputs still being encoded
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    const std::string& targetFolder() const { return targetFolder_; }
    const std::string& sourcePath() const { return sourcePath_; }

    // Writes image for outputName(targetFolder, sourcePath, suffix), not yet
    // under that name; a failed write throws ImageError naming that path
    // (here, or at the latest from takeFiles()).
    void write(std::string_view suffix, const Image& image) override;

    // The outputs written, to be committed together (on the disk and under
    // their names); dropped uncommitted, they leave nothing behind. Throws
    // the error of the first output, in the converter's order, that could
    // not be written; nothing is kept then.
    ReplacingFileSet takeFiles();
    // The same without waiting for the outputs still being encoded: the set
    // waits for them itself before it is committed (or dropped), and fails
    // with the first output's error then. The conversion of the next sheet
    // goes on meanwhile.
    ReplacingFileSet takeFilesStillWriting();

private:
    // The outputs handed to the encoders: how many are still in work, and
    // each one's error, in the converter's order. Shared with the encoders'
    // jobs, which may end after this sink.
    struct Encoding {
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t inWork = 0;
        std::vector<std::exception_ptr> errors;
    };

    void waitForEncoders();
    void throwFirstError();

    std::string targetFolder_;
    std::string sourcePath_;
    OutputEncoders* encoders_;
    ReplacingFileSet files_;
    std::shared_ptr<Encoding> encoding_ = std::make_shared<Encoding>();
    bool handedOver_ = false;  // the files went with their own wait
};

}  // namespace chipshift
