#include "codec/ReplacingFile.h"

#include "codec/ImageError.h"
#include "codec/OutputFolder.h"
#include "codec/ThreadWithoutSignals.h"
#include "codec/WriteHook.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chipshift {

namespace {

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

// Hidden, and short enough that the suffix never makes the name too long.
std::string temporaryPattern(const std::string& name) { return "." + name.substr(0, 200) + ".XXXXXX"; }

// The paths of the temporary files that bear a name, for
// removeTemporaryFilesInFlight(). A slot is free (0), being written (1) or
// holds a path (2). Room for every output of several sheets at once (one
// being written, those before it being committed together), to spare.
struct InFlightPath {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
constexpr int kInFlightSlots = 256;
// Zeros from the start, made by the loader: a constructor run at start-up
// would touch each slot's page, a megabyte before the program has done
// anything.
constinit InFlightPath inFlight[kInFlightSlots]{};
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

// The threads inside a NamingSection, and whether the program is ending.
std::atomic<int> namingThreads{0};
std::atomic<bool> ending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read inside a signal handler");

// A temporary file is named and its path kept ready in one step, so that a
// handler that ends the program never sees the one without the other: no
// signal is handled on this thread meanwhile, and a handler running on
// another thread waits until the step is over (and no thread starts another).
class NamingSection {
public:
    NamingSection() {
        for (;;) {
            namingThreads.fetch_add(1);
            if (!ending.load()) break;
            // The program ends in a moment; nothing more is named.
            namingThreads.fetch_sub(1);
            for (;;) ::pause();
        }
    }
    ~NamingSection() { namingThreads.fetch_sub(1); }
    NamingSection(const NamingSection&) = delete;
    NamingSection& operator=(const NamingSection&) = delete;

private:
    // Held back before the count goes up, and let through again after it
    // goes down.
    const SignalsHeldBack held_;
};

// A file made without a name (O_TMPFILE) is named through its entry in
// /proc/self/fd; without /proc every file is made under a temporary name.
bool unnamedFilesUsable() {
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

// The errors of a file system (or kernel) that cannot make a file without a
// name: such a file is then made under a temporary name instead.
bool unnamedFilesUnsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

}  // namespace

void removeTemporaryFilesInFlight() noexcept {
    // Another thread may be naming a file: its path is then kept ready (or
    // the file renamed) in a moment.
    ending.store(true);
    while (namingThreads.load() != 0) {
    }
    for (InFlightPath& slot : inFlight)
        if (slot.state.load() == 2) ::unlink(slot.path);
}

ReplacingFile::ReplacingFile(const std::string& path, std::shared_ptr<const OutputFolder> folder)
    : path_(path), name_(lastPartOf(path)), folder_(std::move(folder)) {
    create();
}

ReplacingFile::ReplacingFile(const std::string& path) : path_(path), name_(lastPartOf(path)) { create(); }

ReplacingFile::~ReplacingFile() {
    discard();
    if (replaced_ >= 0) ::close(replaced_);
}

int ReplacingFile::takeReplaced() { return std::exchange(replaced_, -1); }

void ReplacingFile::create() {
    runBeforeWriteHook(path_);
    if (name_.empty() || name_ == "." || name_ == "..") throw ImageError(ImageFault::WritePathIsFolder, {path_});
    if (!folder_) folder_ = std::make_shared<const OutputFolder>(folderOf(path_), path_);
    const int dir = folder_->descriptor();

    // What stands at the name now, never following a link: a link is
    // replaced as any file is, and the file it points to stays as it is.
    struct stat st {};
    bool replacingFile = false;
    if (::fstatat(dir, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) throw ImageError(ImageFault::WritePathIsFolder, {path_});
        if (S_ISREG(st.st_mode)) {
            // Checked by the bits as well as by access(), since access()
            // grants everything to root: a read-only file is never replaced.
            if ((st.st_mode & 0222) == 0 || ::faccessat(dir, name_.c_str(), W_OK, 0) != 0)
                throw ImageError(ImageFault::ReadOnly, {path_});
            replacingFile = true;
        }
    } else if (errno != ENOENT) {
        fail(ImageFault::CannotCreate, errno);
    }

    // A file without a name needs no removal if the program dies before it
    // is complete: a crash, a kill or a power cut leaves nothing behind.
    // Mode 0666 goes through the umask (and a default ACL) exactly as for
    // any new file, without the umask being read or changed.
    int fd = -1;
    int error = 0;
    if (unnamedFilesUsable()) {
        fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        error = errno;
        if (fd < 0 && !unnamedFilesUnsupported(error)) fail(ImageFault::CannotCreate, error);
    }
    if (fd < 0) {
        std::string pattern = temporaryPattern(name_);
        const NamingSection naming;
        for (int attempt = 0; attempt < 100; ++attempt) {
            fillRandomSuffix(pattern.data() + pattern.size() - 6);
            fd = ::openat(dir, pattern.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            error = fd < 0 ? errno : 0;
            if (fd >= 0 || error != EEXIST) break;
        }
        if (fd < 0) fail(ImageFault::CannotCreate, error);
        temporaryName_ = std::move(pattern);
        inFlightSlot_ = keepInFlight(folder_->path() + "/" + temporaryName_);
    }
    // A replaced file keeps its permissions.
    if ((replacingFile && ::fchmod(fd, st.st_mode & 07777) != 0) || !(file_ = ::fdopen(fd, "wb"))) {
        error = errno;
        ::close(fd);
        fail(ImageFault::CannotCreate, error);
    }
}

void ReplacingFile::discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporaryName_.empty()) ::unlinkat(folder_->descriptor(), temporaryName_.c_str(), 0);
    temporaryName_.clear();
    forgetInFlight(inFlightSlot_);
}

void ReplacingFile::fail(ImageFault fault, int error) {
    discard();
    throw ImageError(fault, {path_, std::strerror(error)});
}

void ReplacingFile::finishWriting() {
    // A full disk may show only here.
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_)) fail(ImageFault::CannotWrite, errno ? errno : EIO);
    // Writing to the disk is left to the flush, off the thread that makes
    // the outputs.
}

void ReplacingFile::startFlush() {
    // Only where it can help: a file system that cannot is flushed all the
    // same.
    ::sync_file_range(::fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void ReplacingFile::flush() {
    // The content reaches the disk before a rename makes it the file:
    // otherwise a power cut soon after could leave an empty file where a
    // good one was, or where none was.
    if (::fdatasync(::fileno(file_)) != 0) fail(ImageFault::CannotWrite, errno);
}

void ReplacingFile::nameHidden() {
    if (!temporaryName_.empty()) return;  // made under a hidden name
    // A rename needs a name to start from, and the flush that follows
    // must find the file linked: a file system without a journal writes the
    // file's record as the flush finds it, and a record that still counts no
    // link would leave the output unreadable after a power cut.
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", ::fileno(file_));
    std::string pattern = temporaryPattern(name_);
    const NamingSection naming;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        fillRandomSuffix(pattern.data() + pattern.size() - 6);
        error = ::linkat(AT_FDCWD, self, folder_->descriptor(), pattern.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }
    if (error != 0) fail(ImageFault::CannotReplace, error);
    temporaryName_ = std::move(pattern);
    inFlightSlot_ = keepInFlight(folder_->path() + "/" + temporaryName_);
}

void ReplacingFile::publish() {
    nameHidden();
    const int dir = folder_->descriptor();
    // Whatever stands at the name is held (a link as the link, a pipe
    // without opening it), so that its blocks are not freed inside the
    // rename. Nothing is lost if this fails: the rename frees them.
    if (replaced_ < 0) replaced_ = ::openat(dir, name_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    // renameat() replaces whatever stands at the name, a link included,
    // and follows no link.
    if (::renameat(dir, temporaryName_.c_str(), dir, name_.c_str()) != 0) fail(ImageFault::CannotReplace, errno);
    temporaryName_.clear();
    // A handler that runs just before this finds no file under the old name
    // any more, which does no harm.
    forgetInFlight(inFlightSlot_);
    std::fclose(file_);  // flushed already: nothing is left to fail
    file_ = nullptr;
}

void ReplacingFile::commit() {
    finishWriting();
    nameHidden();
    flush();
    publish();
    folder_->flush(path_);
}

}  // namespace chipshift
