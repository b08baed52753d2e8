#include "shell/SingleFileRun.h"

#include "codec/ImageError.h"
#include "image/Image.h"
#include "shell/FileOutput.h"
#include "shell/FileSystem.h"
#include "shell/KeyTransparency.h"
#include "shell/LoadSheet.h"
#include "shell/OutputName.h"
#include "shell/SheetRefusal.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <unistd.h>

namespace chipshift {

std::string outputReplacingSource(const Program& program, const std::string& targetFolder,
                                  const std::string& sourcePath,
                                  const std::vector<std::string>& sources) {
    for (const std::string& suffix : program.outputSuffixes) {
        const std::string out = outputName(targetFolder, sourcePath, suffix);
        for (const std::string& source : sources)
            if (sameFile(out, source)) return source;
    }
    return {};
}

void checkOutputNames(const Program& program, const std::string& targetFolder, const std::string& sourcePath) {
    // The limits of the file system that holds the target folder.
    long nameMax = ::pathconf(targetFolder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    long pathMax = ::pathconf(targetFolder.c_str(), _PC_PATH_MAX);
    if (pathMax <= 0) pathMax = PATH_MAX;
    // Every output is first written under a hidden name beside it: "." in
    // front and six characters behind, and the terminating zero.
    constexpr std::size_t kTemporaryExtra = 1 + 7 + 1;
    const std::string base = baseNameOf(sourcePath);
    for (const std::string& suffix : program.outputSuffixes) {
        const std::string out = outputName(targetFolder, sourcePath, suffix);
        if (base.size() + suffix.size() > static_cast<std::size_t>(nameMax) ||
            out.size() + kTemporaryExtra > static_cast<std::size_t>(pathMax))
            throw ImageError(ImageFault::CannotCreate, {out, std::strerror(ENAMETOOLONG)});
    }
}

Report folderNote(const std::string& path) {
    return {pathExists(path) ? Phrase::NoteNotAFolder : Phrase::NoteFolderNotFound, {path}};
}

RunOutcome runSingleFile(const Program& program, const Template& templ, UserInterface& ui,
                         const std::string& sourceText, const std::string& targetText,
                         const RunOptions& options) {
    // A FIFO, socket or device is no missing file: reading refuses it, at
    // once and by its kind.
    if (!pathExists(sourceText) || isExistingFolder(sourceText)) {
        ui.showMessage({Phrase::NoFile});
        // An empty field or argument names nothing to tell about.
        if (!sourceText.empty())
            ui.explain({isExistingFolder(sourceText) ? Phrase::NoteSourceIsFolder : Phrase::NoteFileNotFound,
                        {sourceText}});
        return RunOutcome::Refused;
    }
    if (!isExistingFolder(targetText)) {
        ui.showMessage({Phrase::NoFolder});
        if (!targetText.empty()) ui.explain(folderNote(targetText));
        return RunOutcome::Refused;
    }

    {
        // The three images live until the conversion is over and are
        // released on every way out, before any message is shown.
        Image source, firstWork, secondWork;
        const SheetCheck check = loadSheet(program, source, sourceText);
        if (!check.accepted()) {
            ui.showMessage({Phrase::WrongSize});
            ui.sheetRefused(refusalOf(program, sourceText, check));
            return RunOutcome::Refused;
        }

        // Converting a sheet into its own folder would write the tileset
        // sheet (or another output) over the sheet itself: the user's
        // original would be lost.
        const std::string replaced =
            outputReplacingSource(program, targetText, sourceText, {sourceText});
        if (!replaced.empty()) {
            source = Image();
            ui.showMessage({Phrase::WouldReplaceSource, {replaced}});
            ui.explain({Phrase::NoteReplacesSource, {replaced}});
            return RunOutcome::Refused;
        }

        // An output name too long for the file system would fail after
        // the outputs before it were written: a partial set.
        checkOutputNames(program, targetText, sourceText);
        if (const std::optional<KeyRefusal> refusal = prepareKeyPixels(program, templ, source, options)) {
            source = Image();
            ui.showMessage(refusalMessage(*refusal, sourceText));
            return RunOutcome::Refused;
        }
        FileOutput out(targetText, sourceText);
        program.convertSheet(source, firstWork, secondWork, templ, out);
    }
    ui.showMessage({Phrase::Done});
    return RunOutcome::Completed;
}

}  // namespace chipshift
