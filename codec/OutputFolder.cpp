#include "codec/OutputFolder.h"

#include "codec/ImageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace chipshift {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string lastPartOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

OutputFolder::OutputFolder(const std::string& folder, const std::string& forFile) : path_(folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 && errno == EACCES) {
        // A folder one may write into but not list (a drop box): files can
        // still be made and renamed in it; only its entries cannot be
        // flushed, which the system then does in its own time.
        fd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        flushable_ = false;
    }
    if (fd_ < 0) throw ImageError(ImageFault::CannotCreate, {forFile, std::strerror(errno)});
}

OutputFolder::~OutputFolder() {
    if (fd_ >= 0) ::close(fd_);
}

void OutputFolder::flush(const std::string& forFile) const {
    // EINVAL: a file system that keeps no entries to flush.
    if (flushable_ && ::fsync(fd_) != 0 && errno != EINVAL)
        throw ImageError(ImageFault::CannotReplace, {forFile, std::strerror(errno)});
}

}  // namespace chipshift
