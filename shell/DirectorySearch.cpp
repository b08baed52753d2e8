/*
 * Lists a folder the way the rest of the shell expects. searchDirectory reads the folder and keeps
 * each name that matchesMask accepts, ignoring ASCII letter case. It gives each kept name an
 * attribute value from attributesOf, built from stat and the leading dot of the name. It then
 * sorts the entries by their case-folded names so that the order never depends on what readdir
 * returns.
 */
#include "shell/DirectorySearch.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace chipshift {

namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = foldAscii(c);
    return out;
}

}  // namespace

// On a mismatch after a "*", the mask restarts just past that "*" and the star swallows one more
// byte of the name. For mask "a*c" and name "abc", 'c' fails against 'b', starName moves to 2, and
// 'c' then matches 'c'.
bool matchesMask(std::string_view mask, std::string_view name) {
    // Iterative wildcard match with backtracking to the last "*": linear in
    // practice, and no recursion depth that a long name could exhaust.
    std::size_t m = 0, n = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || foldAscii(mask[m]) == foldAscii(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // The name is used up, so the mask must be too once its trailing stars are skipped. An empty
    // name therefore matches only a mask made of stars, or an empty mask.
    return m == mask.size();
}

std::uint16_t attributesOf(const std::string& path, std::string_view name) {
    struct stat st{};
    // stat follows links, so a dangling link fails here and is reported as kOther alone.
    if (::stat(path.c_str(), &st) != 0) return attr::kOther;
    std::uint16_t value = 0;
    if (S_ISDIR(st.st_mode)) {
        value = attr::kFolder;
    } else if (S_ISREG(st.st_mode)) {
        value = attr::kArchive;
        // Read-only only when no one at all (user, group or other) may write.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) value |= attr::kReadOnly;
    } else {
        return attr::kOther;
    }
    // "." and ".." start with a dot, so they come back as kFolder plus kHidden.
    if (!name.empty() && name.front() == '.') value |= attr::kHidden;
    return value;
}

std::vector<DirectoryEntry> searchDirectory(const std::string& folder, std::string_view mask) {
    std::vector<DirectoryEntry> entries;
    // A folder that cannot be opened gives an empty list rather than an error.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return entries;
    while (const dirent* e = ::readdir(dir.get())) {
        const std::string_view name(e->d_name);
        if (!matchesMask(mask, name)) continue;
        // Joining with plain concatenation relies on folder already ending in "/".
        entries.push_back({std::string(name), attributesOf(folder + std::string(name), name)});
    }
    // Sorting on folded copies keeps the comparison a plain byte compare.
    std::vector<std::pair<std::string, DirectoryEntry>> keyed;
    keyed.reserve(entries.size());
    for (DirectoryEntry& entry : entries) keyed.emplace_back(folded(entry.name), std::move(entry));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // The folded key orders case-blind; the raw name breaks ties such as "A.png" and "a.png".
        if (a.first != b.first) return a.first < b.first;
        return a.second.name < b.second.name;
    });
    entries.clear();
    for (auto& k : keyed) entries.push_back(std::move(k.second));
    return entries;
}

}  // namespace chipshift
