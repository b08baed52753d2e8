#pragma once
// The folder the outputs go to, opened once: every file is created, checked
// and renamed relative to it (so a link or a rename of a folder above cannot
// send a file elsewhere half-way), and its entries are flushed to the disk
// once for all the files renamed into it.

#include <string>

namespace chipshift {

class OutputFolder {
public:
    // Opens folder (the user's target, followed if it is a link). A folder
    // that cannot be opened throws ImageError CannotCreate naming forFile,
    // the first output that was to go there.
    OutputFolder(const std::string& folder, const std::string& forFile);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::string& path() const { return path_; }
    int descriptor() const { return fd_; }

    // Flushes the folder's entries (the renames into it) to the disk. A
    // failure throws ImageError CannotReplace naming forFile.
    void flush(const std::string& forFile) const;

private:
    std::string path_;
    int fd_ = -1;
    bool flushable_ = true;  // opened for reading; a folder without read permission is not
};

// The folder part of path ("." for a bare name, "/" for a file in the root)
// and the last part.
std::string folderOf(const std::string& path);
std::string lastPartOf(const std::string& path);

}  // namespace chipshift
