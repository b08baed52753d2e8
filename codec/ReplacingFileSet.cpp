#include "codec/ReplacingFileSet.h"

#include "codec/OutputFolder.h"
#include "codec/SideBySide.h"

#include <exception>
#include <unistd.h>
#include <utility>

namespace chipshift {

namespace {

// Flushes every file at once, each on a thread of its own: the file system
// then joins the waits into one or two commits and the disk's cache is
// emptied once for many files, where flushing one after another waits for
// the disk every time. Unlike a flush of the whole file system, no other
// program's data is waited for. Throws the error of the first file, in
// order, that could not be flushed.
void flushTogether(const std::vector<std::unique_ptr<ReplacingFile>>& files) {
    std::vector<std::exception_ptr> errors(files.size());
    runSideBySide(files.size(), [&](std::size_t i) {
        try {
            files[i]->flush();
        } catch (...) {
            errors[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace

ReplacedFiles::ReplacedFiles(ReplacedFiles&& other) noexcept
    : descriptors_(std::exchange(other.descriptors_, {})) {}

ReplacedFiles& ReplacedFiles::operator=(ReplacedFiles&& other) noexcept {
    if (this != &other) {
        ReplacedFiles old(std::move(*this));
        descriptors_ = std::exchange(other.descriptors_, {});
    }
    return *this;
}

ReplacedFiles::~ReplacedFiles() {
    for (const int descriptor : descriptors_) ::close(descriptor);
}

void ReplacedFiles::add(int descriptor) {
    if (descriptor >= 0) descriptors_.push_back(descriptor);
}

ReplacingFile& ReplacingFileSet::create(const std::string& path) {
    std::shared_ptr<const OutputFolder> folder;
    for (const auto& file : files_)
        if (file->folder()->path() == folderOf(path)) folder = file->folder();
    files_.push_back(std::make_unique<ReplacingFile>(path, std::move(folder)));
    return *files_.back();
}

ReplacedFiles ReplacingFileSet::commit() {
    for (const auto& file : files_) file->nameHidden();
    flushTogether(files_);
    for (const auto& file : files_) file->publish();
    const OutputFolder* flushed = nullptr;
    for (const auto& file : files_) {
        if (file->folder().get() == flushed) continue;
        flushed = file->folder().get();
        flushed->flush(file->path());
    }
    ReplacedFiles replaced;
    for (const auto& file : files_) replaced.add(file->takeReplaced());
    files_.clear();
    return replaced;
}

}  // namespace chipshift
