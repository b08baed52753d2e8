#pragma once
// A file written out of sight beside its target and given the target's name
// only when complete and on the disk, so that a failed write, a signal or a
// power cut leaves whatever stood at the target untouched and no
// half-written or empty file under its name.
//
// The steps are separate so that a set of files can share the costly one:
// write each (finishWriting), give each a hidden name (nameHidden), flush
// them together (flush), rename them (publish), then flush their folder once
// (ReplacingFileSet does this).

#include "codec/ImageError.h"

#include <cstdio>
#include <memory>
#include <string>
#include <sys/types.h>

namespace chipshift {

class OutputFolder;

class ReplacingFile {
public:
    // Refuses (ImageError naming path) a path that names a folder, an
    // existing file without write permission, and a folder where no file can
    // be created; otherwise opens the new file. A symbolic link at path is
    // never followed: it is replaced by the new file, and what it points to
    // is left alone. folder is path's folder, opened once for all its files.
    ReplacingFile(const std::string& path, std::shared_ptr<const OutputFolder> folder);
    // The same, opening path's folder for this file alone.
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();  // an unpublished file is closed and removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    const std::string& path() const { return path_; }
    const std::shared_ptr<const OutputFolder>& folder() const { return folder_; }
    std::FILE* stream() const { return file_; }
    int descriptor() const { return ::fileno(file_); }

    // Every byte handed to the stream goes to the system. A full disk shows
    // here.
    void finishWriting();
    // Links a file made without a name under a hidden one, kept for a
    // signal handler to remove (a file made under a hidden name has it
    // already). Done before the flush, so that the flush finds the file
    // linked: a file system without a journal writes the file's record as
    // the flush finds it.
    void nameHidden();
    // Has the system start writing the content to the disk, without
    // waiting; a failure shows in the flush.
    void startFlush();
    // Waits until the content is on the disk.
    void flush();
    // Gives the file its name, in one step: whoever looks sees the old file
    // or the new one, never neither and never a part. Still to be made
    // durable by a flush of the folder. The file it replaced, if any, is
    // held (see takeReplaced) until this object is destroyed.
    void publish();
    // The file the name stood for before publish(), still held open (-1 if
    // there was none): the caller lets go of it (closes it) when it suits.
    // Letting go of a replaced file is what frees its blocks, and a file
    // system mounted with `discard` waits there for the disk to forget
    // them, which should not hold up the rename.
    int takeReplaced();

    // All of it for a file on its own: written, flushed, renamed, and its
    // folder flushed. Throws ImageError naming the path when any step fails;
    // the new file is then removed and the target is as it was.
    void commit();

private:
    void create();
    [[noreturn]] void fail(ImageFault fault, int error);
    void discard();

    std::string path_;  // as passed in, for messages
    std::string name_;  // the last part of path, inside folder_
    std::shared_ptr<const OutputFolder> folder_;
    std::FILE* file_ = nullptr;
    std::string temporaryName_;  // the name the content bears before publish(); empty when unnamed
    int inFlightSlot_ = -1;  // where the temporary file's path is kept for a signal handler
    int replaced_ = -1;      // the file publish() replaced, held
};

// For a signal handler that ends the program at once: removes every
// temporary file that bears a name, so that none is left behind (a file not
// yet named vanishes with the process by itself), and keeps any thread from
// naming another. Safe inside a signal handler: the paths lie ready in fixed
// buffers, only atomics are read and only unlink() is called. The program
// must end right after it.
void removeTemporaryFilesInFlight() noexcept;

}  // namespace chipshift
