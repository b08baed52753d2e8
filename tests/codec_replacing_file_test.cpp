// How the writer's file replacement talks to the system: every output's
// content is flushed before it takes its name and the folder is flushed after
// the renames, once for a whole set of outputs; a link at an output's name is
// replaced, never written through; and the umask is never touched (the
// window runs several threads, and a umask changed for a moment would give
// their files the wrong mode). The test program puts its own fdatasync,
// fsync, renameat and umask in front of the C library's to watch the calls.
#include "codec/PngReader.h"
#include "codec/PngWriter.h"
#include "codec/ReplacingFileSet.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What reached the system while `watching` is set, in order: "data" for a
// file's content flushed, "rename NAME", "sync PATH" for a folder flushed.
// A set's files are flushed from several threads at once.
bool watching = false;
std::mutex callsMutex;
std::vector<std::string> calls;

void record(std::string call) {
    const std::lock_guard lock(callsMutex);
    calls.push_back(std::move(call));
}
int umaskCalls = 0;

std::string nameOfDescriptor(int fd) {
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

template <typename Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fdatasync(int fd) {
    static const auto next = real<int (*)(int)>("fdatasync");
    if (watching) record("data");
    return next(fd);
}

extern "C" int fsync(int fd) {
    static const auto next = real<int (*)(int)>("fsync");
    if (watching) {
        struct stat st {};
        ::fstat(fd, &st);
        record(S_ISDIR(st.st_mode) ? "sync " + nameOfDescriptor(fd) : "data");
    }
    return next(fd);
}

extern "C" int renameat(int from, const char* old, int to, const char* name) noexcept {
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    if (watching) record("rename " + std::string(name));
    return next(from, old, to, name);
}

// A file system that cannot make a file without a name (O_TMPFILE), while
// `noUnnamedFiles` is set: every output is then made under a hidden name.
bool noUnnamedFiles = false;

extern "C" int openat(int dir, const char* path, int flags, ...) {
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return next(dir, path, flags, mode);
}

extern "C" mode_t umask(mode_t mask) noexcept {
    static const auto next = real<mode_t (*)(mode_t)>("umask");
    if (watching) ++umaskCalls;
    return next(mask);
}

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

Image smallImage(int tag = 1) {
    return test::makeImage(8, 4, PixelFormat::Rgb24, {}, [=](int x, int y) { return test::distinctRgb(x, y, tag); });
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::vector<std::string> hiddenFiles(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().front() == '.') out.push_back(e.path().string());
    return out;
}

class Watch {
public:
    Watch() {
        calls.clear();
        umaskCalls = 0;
        watching = true;
    }
    ~Watch() { watching = false; }
};

TEST(ReplacingFile, NewAndReplacedFilesAreFlushedBeforeTheRenameAndTheFolderAfter) {
    TempDir dir;
    const std::string path = dir / "out.png";
    const mode_t saved = ::umask(027);
    std::vector<std::string> afterNew;
    mode_t newMode;
    {
        const Watch watch;
        writePng(smallImage(), path);  // new
        afterNew = calls;
        newMode = modeOf(path);
        ::chmod(path.c_str(), 0604);
        calls.clear();
        writePng(smallImage(), path);  // replacing
    }
    ::umask(saved);

    const std::vector<std::string> expected{"data", "rename out.png", "sync " + dir.path()};
    EXPECT_EQ(afterNew, expected);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(newMode, mode_t(0640));  // 0666 less the umask
    EXPECT_EQ(umaskCalls, 0);
    EXPECT_EQ(modeOf(path), mode_t(0604));  // the replaced file's permissions
}

TEST(ReplacingFile, ASetIsFlushedThenRenamedThenItsFolderFlushedOnce) {
    TempDir dir;
    test::writeFile(dir / "b.png", {1, 2, 3});
    ReplacingFileSet files;
    const Watch watch;
    for (const char* name : {"a.png", "b.png", "c.png"}) writePng(smallImage(), dir / name, files);
    // Written, but nothing has its name yet: the old b.png is still there.
    EXPECT_FALSE(fs::exists(dir / "a.png"));
    EXPECT_EQ(test::readFile(dir / "b.png"), (std::vector<std::uint8_t>{1, 2, 3}));
    files.commit();

    EXPECT_EQ(calls, (std::vector<std::string>{"data", "data", "data", "rename a.png", "rename b.png",
                                               "rename c.png", "sync " + dir.path()}));
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Image back;
        readPng(back, dir / name);
        EXPECT_EQ(back.pixels(), smallImage().pixels()) << name;
    }
    EXPECT_EQ(hiddenFiles(dir.path()), std::vector<std::string>{});
}

TEST(ReplacingFile, ASetDroppedUncommittedLeavesEveryOldFileAndNoTemporary) {
    TempDir dir;
    test::writeFile(dir / "b.png", {1, 2, 3});
    {
        ReplacingFileSet files;
        for (const char* name : {"a.png", "b.png"}) writePng(smallImage(), dir / name, files);
    }
    EXPECT_FALSE(fs::exists(dir / "a.png"));
    EXPECT_EQ(test::readFile(dir / "b.png"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(hiddenFiles(dir.path()), std::vector<std::string>{});
}

// A link at an output's name is replaced by the output; what it points to
// (a private file elsewhere, a folder, nothing) stays exactly as it was.
TEST(ReplacingFile, ALinkAtTheNameIsReplacedNeverWrittenThrough) {
    struct Case {
        const char* name;
        const char* pointsTo;  // relative to the output folder
    };
    for (const Case& c : {Case{"to a file", "../notes/private.txt"}, Case{"to a folder", "../notes"},
                          Case{"dangling", "../notes/none.txt"}, Case{"to a read-only file", "../notes/locked.txt"}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directories(dir / "notes");
        fs::create_directories(dir / "out");
        test::writeFile(dir / "notes/private.txt", {'s', 'e', 'c', 'r', 'e', 't'});
        ::chmod((dir / "notes/private.txt").c_str(), 0600);
        test::writeFile(dir / "notes/locked.txt", {'k'});
        ::chmod((dir / "notes/locked.txt").c_str(), 0444);
        const std::string output = dir / "out/map.png";
        fs::create_symlink(c.pointsTo, output);

        for (int tag : {1, 2}) {  // written twice: the second replaces a plain file
            writePng(smallImage(tag), output);
            EXPECT_FALSE(fs::is_symlink(output));
            Image back;
            readPng(back, output);
            EXPECT_EQ(back.pixels(), smallImage(tag).pixels());
        }
        EXPECT_EQ(test::readFile(dir / "notes/private.txt"), (std::vector<std::uint8_t>{'s', 'e', 'c', 'r', 'e', 't'}));
        EXPECT_EQ(modeOf(dir / "notes/private.txt"), mode_t(0600));
        EXPECT_EQ(test::readFile(dir / "notes/locked.txt"), std::vector<std::uint8_t>{'k'});
        EXPECT_FALSE(fs::exists(dir / "notes/none.txt"));
        EXPECT_TRUE(fs::is_directory(dir / "notes"));
        EXPECT_EQ(hiddenFiles(dir / "out"), std::vector<std::string>{});
        EXPECT_EQ(hiddenFiles(dir / "notes"), std::vector<std::string>{});
    }
}

// Without files that have no name: the outputs are made under hidden names,
// which a finished set, a dropped set and a program ended by a signal all
// leave behind none of.
TEST(ReplacingFile, WithoutUnnamedFilesHiddenNamesAreNeverLeftBehind) {
    TempDir dir;
    test::writeFile(dir / "b.png", {1, 2, 3});
    noUnnamedFiles = true;
    {
        ReplacingFileSet files;
        for (const char* name : {"a.png", "b.png"}) writePng(smallImage(), dir / name, files);
        EXPECT_EQ(hiddenFiles(dir.path()).size(), 2u);  // written under hidden names
        files.commit();
    }
    for (const char* name : {"a.png", "b.png"}) {
        Image back;
        readPng(back, dir / name);
        EXPECT_EQ(back.pixels(), smallImage().pixels()) << name;
    }
    EXPECT_EQ(hiddenFiles(dir.path()), std::vector<std::string>{});
    {
        ReplacingFileSet dropped;
        writePng(smallImage(2), dir / "c.png", dropped);
    }
    EXPECT_FALSE(fs::exists(dir / "c.png"));
    EXPECT_EQ(hiddenFiles(dir.path()), std::vector<std::string>{});

    // A signal's handler removes the files still under hidden names; the
    // child ends right after, as the programs do.
    const pid_t child = ::fork();
    if (child == 0) {
        ReplacingFileSet inFlight;
        writePng(smallImage(3), dir / "d.png", inFlight);
        writePng(smallImage(3), dir / "b.png", inFlight);
        removeTemporaryFilesInFlight();
        ::_exit(hiddenFiles(dir.path()).empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    noUnnamedFiles = false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(hiddenFiles(dir.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(dir / "d.png"));
    EXPECT_EQ(test::readFile(dir / "b.png"), test::readFile(dir / "a.png"));  // the committed content
}

}  // namespace
}  // namespace chipshift
