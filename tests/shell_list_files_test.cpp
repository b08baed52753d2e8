// The folder listing, the batch's work list made with it, and the directory
// search under it.
#include "shell/BatchRun.h"
#include "shell/DirectorySearch.h"
#include "shell/ListFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Each file gets one zero byte, so it exists and is not empty. Only its name and kind matter to
// the listings.
void touch(const std::string& path) { test::writeFile(path, {0}); }

// One listing scenario: its label for the trace, the builder that fills a fresh temporary root,
// the text appended to that root before listing, and the paths expected in order.
struct ListingCase {
    const char* what;
    std::function<void(const std::string& root)> make;
    std::string folder;                 // appended to the temporary root
    std::vector<std::string> expected;  // "R" stands for the root
};

TEST(ListFiles, BatchListingCases) {
    // Sorted by name, the four files would come out as 0, a, b, c. The expected png, bmp, xyz
    // order shows that the listing runs one pass per mask and not one sort over all names. The
    // .txt file matches no mask.
    const auto abc = [](const std::string& r) {
        touch(r + "/0.xyz");
        touch(r + "/a.png");
        touch(r + "/b.bmp");
        touch(r + "/c.txt");
    };
    const ListingCase cases[] = {
        {"png entries, then bmp entries, then xyz entries, others absent", abc, "", {"R/a.png", "R/b.bmp", "R/0.xyz"}},
        {"a trailing delimiter gives the same paths", abc, "/", {"R/a.png", "R/b.bmp", "R/0.xyz"}},
        {"a sub-folder whose name matches is listed, then entered with the same mask",
         [](const std::string& r) {
             // The folder is found by the png pass, so inside it only x.png is listed. y.bmp is
             // not picked up by the later bmp pass.
             fs::create_directory(r + "/tiles.png");
             touch(r + "/tiles.png/x.png");
             touch(r + "/tiles.png/y.bmp");
         },
         "", {"R/tiles.png/", "R/tiles.png/x.png"}},
        {"a sub-folder whose name does not match is not entered",
         [](const std::string& r) {
             // The folder name matches no mask, so x.png beneath it is never reached and the
             // result stays empty.
             fs::create_directory(r + "/tiles");
             touch(r + "/tiles/x.png");
         },
         "", {}},
        {"the mask ignores letter case; the name is kept as spelled",
         [](const std::string& r) { touch(r + "/A.PNG"); }, "", {"R/A.PNG"}},
        {"names in order with letter case ignored, folders before their contents",
         [](const std::string& r) {
             // Compared byte by byte, "B" sorts before "a" and "Y" before "z". The expected order
             // holds only when case is ignored, and each folder's own entry comes before its
             // contents.
             touch(r + "/c.png");
             touch(r + "/B.png");
             fs::create_directory(r + "/a.png");
             touch(r + "/a.png/z.png");
             touch(r + "/a.png/Y.png");
         },
         "", {"R/a.png/", "R/a.png/Y.png", "R/a.png/z.png", "R/B.png", "R/c.png"}},
        {"an empty folder lists nothing", [](const std::string&) {}, "", {}},
        {"a missing folder lists nothing", [](const std::string&) {}, "/missing", {}},
        {"links back to an ancestor are listed but not entered again",
         [](const std::string& r) {
             // back.png points to the root and self.png points to "." beside itself, which is also
             // the root. Both are listed with a trailing slash but not entered, or the walk would
             // never end.
             fs::create_directory(r + "/loop.png");
             touch(r + "/loop.png/x.png");
             fs::create_directory_symlink(r, r + "/loop.png/back.png");
             fs::create_directory_symlink(".", r + "/self.png");
         },
         "", {"R/loop.png/", "R/loop.png/back.png/", "R/loop.png/x.png", "R/self.png/"}},
        {"a FIFO and a dangling link are never listed; a link to a file is",
         [](const std::string& r) {
             // A FIFO with a matching name, a link to nothing, and a link to a real file. Only the
             // link to a real file appears, in the png pass, ahead of real.bmp from the bmp pass.
             ASSERT_EQ(::mkfifo((r + "/x.png").c_str(), 0600), 0);
             fs::create_symlink(r + "/nowhere", r + "/dangling.png");
             touch(r + "/real.bmp");
             fs::create_symlink(r + "/real.bmp", r + "/link.png");
         },
         "", {"R/link.png", "R/real.bmp"}},
        {"hidden and read-only files are listed; names that are not UTF-8 keep their bytes",
         [](const std::string& r) {
             touch(r + "/.h.png");
             touch(r + "/ro.png");
             fs::permissions(r + "/ro.png", fs::perms::owner_read);
             // A name whose bytes are not valid UTF-8 must come back byte for byte in the expected
             // path.
             touch(r + "/\x83\x5c.png");
         },
         "", {"R/.h.png", "R/ro.png", "R/\x83\x5c.png"}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root per case keeps the trees of different cases apart.
        TempDir dir;
        c.make(dir.path());
        std::vector<std::string> expected;
        // A leading "R" becomes the real root, so "R/a.png" turns into the root followed by
        // "/a.png". Other strings are kept as written.
        for (const std::string& e : c.expected) expected.push_back(e[0] == 'R' ? dir.path() + e.substr(1) : e);
        // In the trailing "/" case the listed paths must still carry a single slash after the
        // root.
        EXPECT_EQ(listSources(dir.path() + c.folder), expected);
    }
}

TEST(ListFiles, AttributesMarkedFoldersAndRecursion) {
    TempDir dir;
    fs::create_directory(dir / "sub");
    touch(dir / "sub/x.txt");
    touch(dir / "f.txt");
    touch(dir / "ro.txt");
    fs::permissions(dir / "ro.txt", fs::perms::owner_read);
    std::vector<std::string> list;
    // Folders only, not marked, not entered.
    listFiles(dir.path(), {.attributes = attr::kFolder}, list);
    EXPECT_EQ(list, std::vector<std::string>{dir / "sub"});
    // Files only, appended after what the list holds; recursion marks the
    // folders below the top whatever the options say. A read-only file is
    // listed and stays read-only.
    listFiles(dir.path(), {.attributes = attr::kArchive, .recursive = true}, list);
    // "sub" from the first call stays in front. Files of the top folder follow, then sub/x.txt
    // found by entering sub. sub itself is not listed again because only the file attribute was
    // asked for.
    EXPECT_EQ(list, (std::vector<std::string>{dir / "sub", dir / "f.txt", dir / "ro.txt", dir / "sub/x.txt"}));
    // Listing must not add owner write permission to the read-only file.
    EXPECT_EQ(fs::status(dir / "ro.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    // An empty folder text names no folder, not the root folder; neither it
    // nor a missing folder adds anything.
    list = {"old"};
    listFiles("", {.markFolders = true}, list);
    listFiles(dir / "missing", {.recursive = true}, list);
    EXPECT_EQ(list, std::vector<std::string>{"old"});
}

TEST(ListFiles, AnUnreadableSubFolderAddsNothingBelowItsOwnEntry) {
    TempDir dir;
    fs::create_directory(dir / "locked.png");
    touch(dir / "locked.png/x.png");
    // Root reads every folder, so the listing runs as an ordinary user.
    EXPECT_TRUE(test::runUnprivileged(dir.path(), [&] {
        // The permissions are taken away inside the unprivileged run, just before the listing.
        fs::permissions(dir / "locked.png", fs::perms::none);
        // The locked folder still matches the png mask, so it is listed with its slash. x.png
        // under it cannot be read and is left out.
        EXPECT_EQ(listSources(dir.path()), std::vector<std::string>{dir / "locked.png/"});
    }));
}

TEST(DirectorySearch, MasksMatchLikeTheOriginalSearch) {
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    };
    // "*" matches the empty name, and ".png" matches "*.png" with the star taking nothing. "a*b*c"
    // against "aXbYbZc" needs the star to move past the first b; "aXbYbZ" fails for lack of a
    // final c.
    const Case cases[] = {
        {"*.png", "a.png", true},     {"*.png", "A.PNG", true},      {"*.png", ".png", true},
        {"*.png", "a.png.bak", false}, {"*.png", "apng", false},      {"*.bmp", "tiles.png", false},
        {"?.png", "a.png", true},     {"?.png", "ab.png", false},    {"*", "", true},
        {"a*b*c", "aXbYbZc", true},   {"a*b*c", "aXbYbZ", false},    {"*.png", "\x83\x5c.PnG", true},
    };
    for (const Case& c : cases) EXPECT_EQ(matchesMask(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

TEST(DirectorySearch, AttributeValues) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    touch(dir / "file");
    touch(dir / "ro");
    // With no write bit for anyone, the file counts as read-only.
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::group_read);
    touch(dir / ".hidden");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    fs::create_directory_symlink(dir / "folder", dir / "folderlink");
    struct Case {
        const char* name;
        std::uint16_t value;
    };
    // Read-only adds 0x01 and a leading dot adds 0x02 to a plain file's 0x20. A FIFO and a
    // dangling link both give 0x80, and a link to a folder gives the folder's 0x10.
    const Case cases[] = {{"folder", 0x10}, {"file", 0x20},    {"ro", 0x21},          {".hidden", 0x22},
                          {"fifo", 0x80},   {"dangling", 0x80}, {"folderlink", 0x10}};
    for (const Case& c : cases) EXPECT_EQ(attributesOf(dir / c.name, c.name), c.value) << c.name;
}

}  // namespace
}  // namespace chipshift
