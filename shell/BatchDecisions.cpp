#include "shell/BatchDecisions.h"

#include "shell/FileSystem.h"
#include "shell/ListFiles.h"
#include "shell/LoadSheet.h"
#include "shell/OutputName.h"
#include "shell/SheetRefusal.h"
#include "shell/SingleFileRun.h"

#include <sys/stat.h>

namespace chipshift {

namespace {

EntryDecision passOver(PassedOverEntry event) {
    EntryDecision decision;
    decision.kind = EntryDecision::Kind::PassOver;
    decision.passedOver = std::move(event);
    return decision;
}

}  // namespace

BatchDecisions::BatchDecisions(const Program& program, const std::vector<std::string>& list) : program_(program) {
    for (const std::string& path : list) {
        if (!path.empty() && path.back() == kPathDelimiter) continue;  // a folder entry
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0) sources_.emplace(std::pair{st.st_dev, st.st_ino}, path);
    }
}

std::string BatchDecisions::sourceReplacedBy(const std::string& targetFolder, const std::string& entry) const {
    std::vector<std::string> candidates;
    for (const std::string& suffix : program_.outputSuffixes) {
        struct stat st{};
        if (::stat(outputName(targetFolder, entry, suffix).c_str(), &st) != 0) continue;
        const auto found = sources_.find({st.st_dev, st.st_ino});
        if (found != sources_.end()) candidates.push_back(found->second);
    }
    if (candidates.empty()) return {};
    // The shared rule decides, on the live file system, which one it is.
    return outputReplacingSource(program_, targetFolder, entry, candidates);
}

EntryDecision BatchDecisions::decide(Image& source, const std::string& entry,
                                     const std::function<std::string()>& targetFolderText) {
    const SheetCheck check = loadSheet(program_, source, entry);
    if (!check.accepted()) return passOver(refusalOf(program_, entry, check));

    // An edit made between entries applies from here on, and is checked
    // as the first reading was: emptied or half-typed, it must not send the
    // outputs to the root folder or to whatever the text happens to name.
    EntryDecision decision;
    decision.targetFolder = targetFolderText();
    if (!isExistingFolder(decision.targetFolder)) {
        source = Image();
        decision.kind = EntryDecision::Kind::NoTargetFolder;
        return decision;
    }

    // Converting a folder into itself would write a sheet's outputs over
    // source files that are still to come (or over the sheet itself).
    PassedOverEntry event;
    event.path = entry;
    event.replacedSource = sourceReplacedBy(decision.targetFolder, entry);
    if (!event.replacedSource.empty()) {
        source = Image();
        event.reason = PassedOverEntry::Reason::WouldReplaceSource;
        return passOver(std::move(event));
    }
    // Two sources of one name ("town.png" and "town.bmp") share their
    // outputs' names: the second must not silently replace the first's.
    event.earlierEntry = earlier_.writerOf(program_, decision.targetFolder, entry);
    if (!event.earlierEntry.empty()) {
        source = Image();
        event.reason = PassedOverEntry::Reason::WouldReplaceOutputs;
        return passOver(std::move(event));
    }

    // Every output name fits the file system, or none is written.
    try {
        checkOutputNames(program_, decision.targetFolder, entry);
    } catch (...) {
        source = Image();
        throw;
    }
    decision.kind = EntryDecision::Kind::Convert;
    return decision;
}

void BatchDecisions::converted(const std::string& targetFolder, const std::string& entry) {
    earlier_.remember(program_, targetFolder, entry);
}

}  // namespace chipshift
