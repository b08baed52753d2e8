#include "shell/ListFiles.h"

#include "shell/DirectorySearch.h"

#include <algorithm>

#include <sys/stat.h>

namespace chipshift {

namespace {

struct FolderIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderIdentity&) const = default;
};

bool identityOf(const std::string& folder, FolderIdentity& id) {
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

// folder ends in the delimiter. ancestors: the folders on the current
// recursion path, the one being searched last; a link back to any of them
// would repeat the search without end.
void listFolder(const std::string& folder, bool markFolders, const ListOptions& opt,
                std::vector<std::string>& list, std::vector<FolderIdentity>& ancestors) {
    for (const DirectoryEntry& entry : searchDirectory(folder, opt.nameMask)) {
        if (entry.name == "." || entry.name == "..") continue;
        std::string path = folder + entry.name;

        const bool isFolder = (entry.attributes & attr::kFolder) != 0;
        if (isFolder && markFolders && path.back() != kPathDelimiter) path += kPathDelimiter;
        if ((entry.attributes & opt.attributes) != 0) list.push_back(path);

        if (!opt.recursive || !isFolder) continue;
        FolderIdentity id{};
        if (!identityOf(path, id) || std::find(ancestors.begin(), ancestors.end(), id) != ancestors.end())
            continue;
        if (path.back() != kPathDelimiter) path += kPathDelimiter;
        ancestors.push_back(id);
        listFolder(path, true, opt, list, ancestors);
        ancestors.pop_back();
    }
}

}  // namespace

void listFiles(const std::string& folder, const ListOptions& options, std::vector<std::string>& list) {
    // An empty text names no folder (with the delimiter it would be the root).
    if (folder.empty()) return;
    std::string top = folder;
    if (top.back() != kPathDelimiter) top += kPathDelimiter;

    std::vector<FolderIdentity> ancestors;
    FolderIdentity topId{};
    if (identityOf(top, topId)) ancestors.push_back(topId);
    listFolder(top, options.markFolders, options, list, ancestors);
}

}  // namespace chipshift
