#include "shell/EarlierOutputs.h"

#include "shell/OutputName.h"

#include <optional>

#include <sys/stat.h>

namespace chipshift {

namespace {

std::optional<std::pair<dev_t, ino_t>> identityOf(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

}  // namespace

std::string EarlierOutputs::writerOf(const Program& program, const std::string& targetFolder,
                                     const std::string& entry) const {
    if (entries_.empty()) return {};
    const auto folder = identityOf(targetFolder);
    if (!folder) return {};
    for (const std::string& suffix : program.outputSuffixes) {
        const std::string out = outputName(targetFolder, entry, suffix);
        // The name catches an output not written yet (a plan); the file's
        // identity catches another spelling of a name the file system takes
        // as the same (a case-insensitive file system, a link).
        const auto named = byName_.find({folder->first, folder->second, baseNameOf(entry) + suffix});
        if (named != byName_.end()) return entries_[named->second];
        if (const auto file = identityOf(out)) {
            const auto same = byIdentity_.find(*file);
            if (same != byIdentity_.end()) return entries_[same->second];
        }
    }
    return {};
}

void EarlierOutputs::remember(const Program& program, const std::string& targetFolder, const std::string& entry) {
    const auto folder = identityOf(targetFolder);
    if (!folder) return;
    const std::size_t index = entries_.size();
    entries_.push_back(entry);
    for (const std::string& suffix : program.outputSuffixes) {
        byName_.emplace(NameInFolder{folder->first, folder->second, baseNameOf(entry) + suffix}, index);
        if (const auto file = identityOf(outputName(targetFolder, entry, suffix))) byIdentity_.emplace(*file, index);
    }
}

}  // namespace chipshift
