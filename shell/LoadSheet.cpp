#include "shell/LoadSheet.h"

#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"

namespace chipshift {

SheetCheck loadSheet(const Program& program, Image& source, const std::string& path) {
    try {
        if (!loadByExtension(source, path)) return {};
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
