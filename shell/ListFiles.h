#pragma once
// The folder listing that builds the batch run's work list.

#include "shell/DirectorySearch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace chipshift {

// The path delimiter of this platform, ensured once after the folder and
// after every folder entry when folders are marked.
inline constexpr char kPathDelimiter = '/';

struct ListOptions {
    // The names listed: "*" and "?" wildcards, ASCII letter case ignored.
    std::string nameMask = "*";
    // An entry is listed when its attribute value shares a bit with these.
    std::uint16_t attributes = attr::kAnyFileOrFolder;
    // Descend into the folder entries found, with the same mask and with
    // folders marked, so the list is in depth-first pre-order.
    bool recursive = false;
    // End folder entries with the delimiter.
    bool markFolders = false;
};

// Appends to list the path of every entry of folder that the options take.
// Missing or unreadable folders (and an empty folder text, which names none)
// add nothing, and a folder reached again through a link to one of its
// ancestors is listed but not searched a second time. Nothing is raised or
// reported, and nothing listed is changed.
void listFiles(const std::string& folder, const ListOptions& options, std::vector<std::string>& list);

}  // namespace chipshift
