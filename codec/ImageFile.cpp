#include "codec/ImageFile.h"

#include "codec/ImageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace chipshift {

namespace {

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

ImageError systemError(ImageFault fault, const std::string& path, int error) {
    return ImageError(fault, {path, std::strerror(error)});
}

ImageFault notRegularFault(mode_t mode) {
    if (S_ISDIR(mode)) return ImageFault::NotRegularFolder;
    if (S_ISFIFO(mode)) return ImageFault::NotRegularFifo;
    if (S_ISSOCK(mode)) return ImageFault::NotRegularSocket;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return ImageFault::NotRegularDevice;
    return ImageFault::NotRegularOther;
}

[[noreturn]] void notRegular(const std::string& path, mode_t mode) {
    throw ImageError(notRegularFault(mode), {path});
}

// Nothing at all is at the path: no file, or a part of it that is no folder.
bool nothingThere(int error) { return error == ENOENT || error == ENOTDIR; }

// Reads the file at path into bytes; false, with bytes untouched, when
// absentIsNothing and nothing is there.
bool readAll(const std::string& path, std::vector<std::uint8_t>& bytes, bool absentIsNothing) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting for one; O_NOCTTY: a terminal never becomes the program's.
    // Only a regular file is read, and reading one never returns early for
    // O_NONBLOCK, so the flag stays set.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd() < 0) {
        const int error = errno;
        if (absentIsNothing && nothingThere(error)) return false;
        // A socket cannot be opened at all; say what it is rather than ENXIO.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) notRegular(path, info.st_mode);
        throw systemError(ImageFault::CannotOpen, path, error);
    }
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) throw systemError(ImageFault::CannotRead, path, errno);
    if (!S_ISREG(info.st_mode)) notRegular(path, info.st_mode);

    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kMaxImageFileBytes)
        throw ImageError(ImageFault::FileTooLarge, {path, std::to_string(size), std::to_string(kMaxImageFileBytes)});

    // Never more than the size found: a file that grows meanwhile is read
    // as far as it was, one that shrinks as far as it goes.
    // A buffer of the same size again (a template read at every load) is
    // neither allocated nor cleared anew.
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw systemError(ImageFault::CannotRead, path, errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

}  // namespace

ImageError outOfMemory(const std::string& path) { return ImageError(ImageFault::OutOfMemory, {path}); }

std::vector<std::uint8_t> readImageFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    readImageFileInto(path, bytes);
    return bytes;
}

void readImageFileInto(const std::string& path, std::vector<std::uint8_t>& bytes) {
    readImageFileIfPresent(path, bytes, false);
}

bool readImageFileIfPresent(const std::string& path, std::vector<std::uint8_t>& bytes, bool absentIsNothing) {
    try {
        return readAll(path, bytes, absentIsNothing);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

}  // namespace chipshift
