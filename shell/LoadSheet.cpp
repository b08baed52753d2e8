#include "shell/LoadSheet.h"

#include "image/ImageError.h"
#include "image/LoadByExtension.h"

namespace chipshift {

SheetCheck loadSheet(const Program& program, Image& source, const std::string& path) {
    const std::string ext = extensionOf(path);
    if (ext != ".png" && ext != ".bmp") return {};
    try {
        loadByExtension(source, path);
    } catch (const ImageTooLarge& e) {
        source = Image();
        return {SheetCheck::Verdict::WrongSize, e.width(), e.height()};
    }
    const SheetCheck check{source.height() == program.sheetHeight && source.width() == program.sheetWidth
                               ? SheetCheck::Verdict::Accepted
                               : SheetCheck::Verdict::WrongSize,
                           source.width(), source.height()};
    if (!check.accepted()) source = Image();
    return check;
}

}  // namespace chipshift
