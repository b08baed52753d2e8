// How the writer's file replacement talks to the system: the new content is
// synced before it replaces a file, and the umask is never touched (the
// window runs several threads, and a umask changed for a moment would give
// their files the wrong mode). The test program puts its own fsync and umask
// in front of the C library's to watch the calls.
#include "codec/PngWriter.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The files synced (by the name their descriptor had at the time) and the
// number of umask calls, while `watching` is set.
bool watching = false;
std::vector<std::string> synced;
int umaskCalls = 0;

std::string nameOfDescriptor(int fd) {
    char link[64], target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    static const Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
    if (watching) synced.push_back(nameOfDescriptor(fd));
    return real(fd);
}

extern "C" mode_t umask(mode_t mask) {
    using Fn = mode_t (*)(mode_t);
    static const Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "umask"));
    if (watching) ++umaskCalls;
    return real(mask);
}

namespace chipshift {
namespace {

using test::TempDir;

Image smallImage() {
    return test::makeImage(8, 4, PixelFormat::Rgb24, {}, [](int x, int y) { return test::distinctRgb(x, y, 1); });
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReplacingFile, AReplacedFileIsSyncedBeforeTheRenameANewOneIsNot) {
    TempDir dir;
    const std::string path = dir / "out.png";
    const mode_t saved = ::umask(027);
    synced.clear();
    umaskCalls = 0;
    watching = true;
    writePng(smallImage(), path);  // new
    const std::vector<std::string> afterNew = synced;
    const mode_t newMode = modeOf(path);
    ::chmod(path.c_str(), 0604);
    writePng(smallImage(), path);  // replacing
    watching = false;
    ::umask(saved);

    EXPECT_TRUE(afterNew.empty());
    EXPECT_EQ(newMode, mode_t(0640));  // 0666 less the umask
    ASSERT_EQ(synced.size(), 1u);
    // The temporary file, still under its own name: synced before the rename.
    const std::string syncedName = synced[0].substr(synced[0].rfind('/') + 1);
    EXPECT_EQ(syncedName.rfind(".out.png.", 0), 0u) << synced[0];
    EXPECT_EQ(umaskCalls, 0);
    EXPECT_EQ(modeOf(path), mode_t(0604));  // the replaced file's permissions
}

}  // namespace
}  // namespace chipshift
