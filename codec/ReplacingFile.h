#pragma once
// A file written under a temporary name beside its target and renamed over
// the target only when complete, so that a failed write leaves whatever
// stood at the target untouched and no half-written file behind.

#include "codec/ImageError.h"

#include <cstdio>
#include <string>
#include <sys/types.h>

namespace chipshift {

class ReplacingFile {
public:
    // Refuses (ImageError naming path) a path that names a folder, an
    // existing file without write permission, and a folder where no file can
    // be created; otherwise opens the temporary file.
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();  // an uncommitted file is closed and removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::FILE* stream() const { return file_; }

    // Flushes and closes the temporary file and renames it over the target;
    // when it replaces an existing file, the new content is synced to the
    // disk before the rename. Throws ImageError naming the path when any step fails; the temporary
    // file is then removed and the target is as it was.
    void commit();

private:
    [[noreturn]] void fail(ImageFault fault, int error);
    void discard();

    std::string path_;       // as passed in, for messages
    std::string target_;     // the file to replace (a symbolic link's target)
    std::string temporary_;
    std::FILE* file_ = nullptr;
    bool replacing_ = false;  // a file stood at the target when the write began
    int inFlightSlot_ = -1;   // where the temporary file's path is kept for a signal handler
};

// For a signal handler that ends the program at once: removes the temporary
// file of every write in progress, so that none is left behind. Safe inside
// a signal handler: the paths lie ready in fixed buffers, and only unlink()
// is called.
void removeTemporaryFilesInFlight() noexcept;

}  // namespace chipshift
