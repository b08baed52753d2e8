#include "window/SettingsFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace chipshift {

SettingsFileCheck checkSettingsFile(const std::string& path) {
    using Verdict = SettingsFileCheck::Verdict;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // None yet (or a link to none): the first save makes it.
        if (errno == ENOENT) return {};
        return {Verdict::Unreadable, 0, errno};
    }
    if (!S_ISREG(info.st_mode)) return {Verdict::NotRegular};
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kMaxSettingsFileBytes) return {Verdict::TooLarge, size};
    return {};
}

}  // namespace chipshift
