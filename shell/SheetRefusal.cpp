#include "shell/SheetRefusal.h"

#include "codec/FormatRegistry.h"

#include <cctype>

namespace chipshift {

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The file name of path: everything after its last "/".
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PassedOverEntry refusalOf(const Program& program, const std::string& path, const SheetCheck& check) {
    PassedOverEntry refusal;
    refusal.path = path;
    if (check.verdict == SheetCheck::Verdict::NotRead) {
        refusal.reason = PassedOverEntry::Reason::NotRead;
        refusal.extension = extensionOf(path);
        // "TOWN.PNG": the extension is one of those read but for its letter
        // case, which counts.
        const std::string lower = lowerCase(refusal.extension);
        if (lower != refusal.extension && formatOfExtension(lower)) {
            const std::string name = fileNameOf(path);
            refusal.hint = Report(Phrase::HintLowerCase, {name.substr(0, name.size() - lower.size()) + lower});
        }
        return refusal;
    }
    refusal.reason = PassedOverEntry::Reason::WrongSize;
    refusal.width = check.width;
    refusal.height = check.height;
    refusal.expectedWidth = program.sheetWidth;
    refusal.expectedHeight = program.sheetHeight;
    // The other program's sheet, given to this one by mistake.
    if (const auto& other = program.otherSheet; other && other->width == check.width && other->height == check.height)
        refusal.hint = Report(other->hint, {other->program});
    return refusal;
}

}  // namespace chipshift
