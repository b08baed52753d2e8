#include "codec/ReplacingFileSet.h"

#include "codec/OutputFolder.h"

#include <algorithm>
#include <iterator>
#include <unistd.h>

namespace chipshift {

ReplacingFile& ReplacingFileSet::create(const std::string& path) {
    std::shared_ptr<const OutputFolder> folder;
    for (const auto& file : files_)
        if (file->folder()->path() == folderOf(path)) folder = file->folder();
    files_.push_back(std::make_unique<ReplacingFile>(path, std::move(folder)));
    return *files_.back();
}

namespace {

// The files of one folder: [begin, end) of the set's files.
template <typename It>
It endOfFolder(It begin, It end) {
    return std::find_if(begin, end, [&](const auto& file) { return file->folder() != (*begin)->folder(); });
}

}  // namespace

void ReplacingFileSet::commit() {
    // One wait for the disk for all the files of a folder, rather than one
    // each (a flush of each file waits for the disk's cache every time):
    // syncfs() writes out every file of its file system and commits their
    // metadata at once. Where it fails, each file is flushed on its own,
    // which names the one at fault.
    for (auto it = files_.begin(); it != files_.end();) {
        const auto end = endOfFolder(it, files_.end());
        if (std::next(it) == end || ::syncfs((*it)->descriptor()) != 0)
            for (auto file = it; file != end; ++file) (*file)->flush();
        it = end;
    }
    for (const auto& file : files_) file->publish();
    for (auto it = files_.begin(); it != files_.end(); it = endOfFolder(it, files_.end()))
        (*it)->folder()->flush((*it)->path());
    files_.clear();
}

}  // namespace chipshift
