#include "codec/ReplacingFileSet.h"

#include "codec/OutputFolder.h"

namespace chipshift {

ReplacingFile& ReplacingFileSet::create(const std::string& path) {
    std::shared_ptr<const OutputFolder> folder;
    for (const auto& file : files_)
        if (file->folder()->path() == folderOf(path)) folder = file->folder();
    files_.push_back(std::make_unique<ReplacingFile>(path, std::move(folder)));
    return *files_.back();
}

void ReplacingFileSet::commit() {
    // One wait for the disk for all the files, rather than one each: the
    // system writes them out together, and most was under way already.
    for (const auto& file : files_) file->flush();
    for (const auto& file : files_) file->publish();
    const OutputFolder* flushed = nullptr;
    for (const auto& file : files_) {
        if (file->folder().get() == flushed) continue;
        flushed = file->folder().get();
        flushed->flush(file->path());
    }
    files_.clear();
}

}  // namespace chipshift
