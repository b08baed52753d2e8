#include "codec/ReplacingFile.h"

#include "codec/ImageError.h"
#include "codec/WriteHook.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chipshift {

namespace {

// A symbolic link is written through, as a plain create would do: the file
// it points to is the one replaced, and the link stays.
std::string resolveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Six characters that make a temporary name unlikely to be taken. Different
// for every call in the process, and seeded so that two processes writing
// into one folder rarely meet; a name that is taken is simply tried again.
void fillRandomSuffix(char* out) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t x = counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15ull;
    x ^= static_cast<std::uint64_t>(::getpid()) << 32;
    x ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // splitmix64's finaliser spreads every input bit over the whole value.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    for (int i = 0; i < 6; ++i, x /= 62) out[i] = kAlphabet[x % 62];
}

// Creates a new file under pattern, whose last six characters are replaced
// until a name is free. Mode 0666 goes through the umask (and a default ACL)
// exactly as for any new file, without the umask being read or changed.
int createTemporary(std::string& pattern) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fillRandomSuffix(pattern.data() + pattern.size() - 6);
        const int fd = ::open(pattern.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The paths of the temporary files in flight, for removeTemporaryFilesInFlight().
// A slot is free (0), being written (1) or holds a path (2). Writes rarely
// overlap; one that finds no free slot is simply not kept here.
struct InFlightPath {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
constexpr int kInFlightSlots = 4;
InFlightPath inFlight[kInFlightSlots];
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

int keepInFlight(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kInFlightSlots; ++i) {
        int expected = 0;
        if (!inFlight[i].state.compare_exchange_strong(expected, 1)) continue;
        std::memcpy(inFlight[i].path, path.c_str(), path.size() + 1);
        inFlight[i].state.store(2);
        return i;
    }
    return -1;
}

void forgetInFlight(int& slot) {
    if (slot >= 0) inFlight[slot].state.store(0);
    slot = -1;
}

// No signal is handled on this thread while it lives: the temporary file is
// created and its path kept ready in one step, so that a handler that ends
// the program never runs between the two.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

}  // namespace

void removeTemporaryFilesInFlight() noexcept {
    for (InFlightPath& slot : inFlight)
        if (slot.state.load() == 2) ::unlink(slot.path);
}

ReplacingFile::ReplacingFile(const std::string& path) : path_(path) {
    runBeforeWriteHook(path);
    target_ = resolveLink(path);
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw ImageError(ImageFault::WritePathIsFolder, {path_});
        // Checked by the bits as well as by access(), since access() grants
        // everything to root: a read-only file is never replaced.
        if ((st.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0)
            throw ImageError(ImageFault::ReadOnly, {path_});
        replacing_ = true;
    } else if (errno != ENOENT) {
        fail(ImageFault::CannotCreate, errno);
    }

    const std::size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target_.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (name.empty()) throw ImageError(ImageFault::WritePathIsFolder, {path_});
    // Hidden, and short enough that the suffix never makes the name too long.
    std::string pattern = folder + "/." + name.substr(0, 200) + ".XXXXXX";
    int fd, error;
    {
        const SignalsHeld held;
        fd = createTemporary(pattern);
        error = errno;
        if (fd >= 0) inFlightSlot_ = keepInFlight(pattern);
    }
    if (fd < 0) fail(ImageFault::CannotCreate, error);
    temporary_ = std::move(pattern);
    // A replaced file keeps its permissions.
    if ((replacing_ && ::fchmod(fd, st.st_mode & 07777) != 0) || !(file_ = ::fdopen(fd, "wb"))) {
        error = errno;
        ::close(fd);
        fail(ImageFault::CannotCreate, error);
    }
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    forgetInFlight(inFlightSlot_);
}

void ReplacingFile::fail(ImageFault fault, int error) {
    discard();
    throw ImageError(fault, {path_, std::strerror(error)});
}

void ReplacingFile::commit() {
    // A full disk may show only at the flush, the sync or the close.
    std::FILE* f = file_;
    file_ = nullptr;
    errno = 0;
    int error = std::fflush(f) != 0 || std::ferror(f) ? (errno ? errno : EIO) : 0;
    // The new content reaches the disk before the rename makes it the file:
    // otherwise a power cut soon after could leave an empty file where a good
    // one was. A new file replaces nothing, so it needs no such wait.
    if (error == 0 && replacing_ && ::fsync(::fileno(f)) != 0) error = errno;
    errno = 0;
    if (std::fclose(f) != 0 && error == 0) error = errno ? errno : EIO;
    if (error != 0) fail(ImageFault::CannotWrite, error);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(ImageFault::CannotReplace, errno);
    temporary_.clear();
    // A handler that runs just before this finds no file under the old name
    // any more, which does no harm.
    forgetInFlight(inFlightSlot_);
}

}  // namespace chipshift
