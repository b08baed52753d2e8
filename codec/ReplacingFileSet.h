#pragma once
// The outputs of one sheet, replaced together at the cost of one: each is
// written in full, then all are flushed to the disk at once, then all are
// renamed, then their folder's entries are flushed once. Whoever looks (or a power
// cut) finds each output old or new and complete, never empty or a part.

#include "codec/ReplacingFile.h"

#include <memory>
#include <string>
#include <vector>

namespace chipshift {

class ReplacingFileSet {
public:
    ReplacingFileSet() = default;
    ReplacingFileSet(ReplacingFileSet&&) = default;
    ReplacingFileSet& operator=(ReplacingFileSet&&) = default;
    ~ReplacingFileSet() = default;  // the files not yet renamed are removed

    // A new file of the set (see ReplacingFile); a folder an earlier file of
    // the set went to is not opened again.
    ReplacingFile& create(const std::string& path);

    bool empty() const { return files_.empty(); }

    // Flushes, renames and flushes the folders, as above. Throws ImageError
    // naming the file at fault: the files after it are removed, the ones
    // renamed before it stay.
    void commit();

private:
    std::vector<std::unique_ptr<ReplacingFile>> files_;
};

}  // namespace chipshift
