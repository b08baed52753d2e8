#pragma once
// The outputs of one sheet, replaced together at the cost of one: each is
// written in full and linked under a hidden name, then all are flushed to the
// disk at once, then all are renamed, then their folder's entries are flushed
// once. Whoever looks (or a power cut) finds each output old or new and
// complete, never empty or a part, on a file system with a journal or
// without.

#include "codec/ReplacingFile.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chipshift {

// The files a set's outputs replaced, held after the renames until this is
// destroyed (see ReplacingFile::takeReplaced): a batch lets go of them on
// a thread of its own while the next sheets are converted, all of a group's
// side by side.
class ReplacedFiles {
public:
    ReplacedFiles() = default;
    ReplacedFiles(ReplacedFiles&& other) noexcept;
    ReplacedFiles& operator=(ReplacedFiles&& other) noexcept;
    ~ReplacedFiles();  // lets go of them
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;

    void add(int descriptor);

private:
    std::vector<int> descriptors_;
};

class ReplacingFileSet {
public:
    ReplacingFileSet() = default;
    ReplacingFileSet(ReplacingFileSet&& other) noexcept;
    ReplacingFileSet& operator=(ReplacingFileSet&& other) noexcept;
    // Waits for the files still being written (see stillWriting); the files
    // not yet renamed are removed.
    ~ReplacingFileSet();

    // A new file of the set (see ReplacingFile); a folder an earlier file of
    // the set went to is not opened again.
    ReplacingFile& create(const std::string& path);

    bool empty() const { return files_.empty(); }
    std::size_t size() const { return files_.size(); }

    // The files are still being written on other threads: wait returns once
    // they are, and throws the error of the first that could not be written
    // (the set then fails as a whole). A commit, and the set's end, wait
    // for it first.
    void stillWriting(std::function<void()> wait);

    // Flushes, renames and flushes the folders, as above, and hands over the
    // files the renames replaced. Throws ImageError naming the file at
    // fault: the files after it are removed, the ones renamed before it stay.
    ReplacedFiles commit();

    // Commits several sets as one: every file of every set is flushed at
    // once, then the sets are renamed in order, then each folder is flushed
    // once. Each set succeeds or fails on its own, as if committed alone; the
    // outcome of each (null for success) is returned in order, and the files
    // the renames replaced are added to replaced. The sets are emptied.
    static std::vector<std::exception_ptr> commitTogether(std::vector<ReplacingFileSet>& sets,
                                                          ReplacedFiles& replaced);

private:
    void awaitWriting();  // throws as wait does
    void awaitWritingQuietly() noexcept;

    std::vector<std::unique_ptr<ReplacingFile>> files_;
    std::function<void()> stillWriting_;
};

}  // namespace chipshift
