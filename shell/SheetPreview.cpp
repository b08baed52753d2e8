#include "shell/SheetPreview.h"

#include "codec/ReadingStop.h"
#include "shell/OutputName.h"
#include "shell/FileSystem.h"
#include "shell/KeyTransparency.h"
#include "shell/LoadSheet.h"
#include "shell/MemoryOutput.h"
#include "shell/SingleFileRun.h"

#include <exception>
#include <optional>

namespace chipshift {

namespace {

// Thrown from the sink when the preview has become stale; not an error, so
// not derived from std::exception.
struct Stale {};

class StaleCheckingOutput : public MemoryOutput {
public:
    explicit StaleCheckingOutput(const std::function<bool()>& stale) : stale_(stale) {}

    void write(std::string_view suffix, const Image& image) override {
        if (stale_ && stale_()) throw Stale{};
        MemoryOutput::write(suffix, image);
    }

private:
    const std::function<bool()>& stale_;
};

// The part of an output's path after the target folder, by the same rule
// the runs name their files: the source's name without its extension, then
// the suffix.
std::string outputFileName(const std::string& sourcePath, const std::string& suffix) {
    return baseNameOf(sourcePath) + suffix;
}

// What a single-file run into targetFolder would say instead of writing the
// sheet's outputs, by the run's own checks; nothing when it would write them.
std::optional<Report> refusalInto(const Program& program, const std::string& targetFolder,
                                const std::string& sourcePath) {
    const std::string replaced = outputReplacingSource(program, targetFolder, sourcePath, {sourcePath});
    if (!replaced.empty()) return Report(Phrase::WouldReplaceSource, {replaced});
    try {
        checkOutputNames(program, targetFolder, sourcePath);
    } catch (const std::exception& e) {
        return reportOf(e);
    }
    return std::nullopt;
}

}  // namespace

SheetPreview previewSheet(const Program& program, const Template& templ, const std::string& sourcePath,
                          const std::string& targetFolder, const std::function<bool()>& stale,
                          const RunOptions& options) {
    SheetPreview preview;
    preview.sourcePath = sourcePath;
    preview.expectedWidth = program.sheetWidth;
    preview.expectedHeight = program.sheetHeight;
    using Status = SheetPreview::Status;
    if (sourcePath.empty()) return preview;
    // As the run sees it: a FIFO, socket or device is read, and refused by
    // its kind.
    if (!pathExists(sourcePath) || isExistingFolder(sourcePath)) {
        preview.status = Status::Missing;
        return preview;
    }

    // The readers of the source and the template ask stale too, so a large
    // or hostile file stops within a row once the preview is not wanted.
    const ReadingStopScope stopWhenStale(stale);
    Image source;
    try {
        const SheetCheck check = loadSheet(program, source, sourcePath);
        preview.width = check.width;
        preview.height = check.height;
        if (check.verdict == SheetCheck::Verdict::NotRead) {
            preview.status = Status::NotSheetFile;
            return preview;
        }
        if (check.verdict == SheetCheck::Verdict::WrongSize) {
            preview.status = check.width > kMaxImageSide || check.height > kMaxImageSide ? Status::TooLarge
                                                                                         : Status::WrongSize;
            return preview;
        }
        if (isExistingFolder(targetFolder)) {
            if (std::optional<Report> refusal = refusalInto(program, targetFolder, sourcePath)) {
                preview.status = Status::Refused;
                preview.error = std::move(*refusal);
                return preview;
            }
        }
    } catch (const ReadingStopped&) {
        preview.status = Status::Cancelled;
        return preview;
    } catch (const std::exception& e) {
        preview.status = Status::Unreadable;
        preview.error = reportOf(e);
        return preview;
    } catch (...) {
        preview.status = Status::Unreadable;
        preview.error = {Phrase::UnexpectedReadingError, {sourcePath}};
        return preview;
    }

    try {
        if (const std::optional<KeyRefusal> refusal = prepareKeyPixels(program, templ, source, options)) {
            preview.status = Status::KeyRefused;
            preview.error = refusalMessage(*refusal, sourcePath);
            return preview;
        }
        StaleCheckingOutput out(stale);
        Image firstWork, secondWork;
        program.convertSheet(source, firstWork, secondWork, templ, out);
        preview.pictures.reserve(out.outputs.size() + 1);
        preview.pictures.push_back({fileNameOf(sourcePath), std::move(source)});
        for (MemoryOutput::Output& output : out.outputs)
            preview.pictures.push_back({outputFileName(sourcePath, output.suffix), std::move(output.image)});
        preview.status = Status::Ready;
    } catch (const Stale&) {
        preview.status = Status::Cancelled;
    } catch (const ReadingStopped&) {
        preview.status = Status::Cancelled;
    } catch (const std::exception& e) {
        preview.status = Status::Failed;
        preview.error = reportOf(e);
    } catch (...) {
        preview.status = Status::Failed;
        preview.error = {Phrase::UnexpectedConversionError};
    }
    return preview;
}

}  // namespace chipshift
