#include "shell/LoadSheet.h"

#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"

namespace chipshift {

SheetCheck loadSheet(const Program& program, Image& source, const std::string& path) {
    // The reader is told the sheet size, so that a file of another size is
    // checked through without its picture being kept.
    const ImageSize sheetSize{program.sheetWidth, program.sheetHeight};
    try {
        if (!loadByExtension(source, path, sheetSize)) return {};
    } catch (const ImageTooLarge& e) {
        source = Image();
        return {SheetCheck::Verdict::WrongSize, e.width(), e.height()};
    } catch (const ImageOfOtherSize& other) {
        source = Image();
        return {SheetCheck::Verdict::WrongSize, other.width, other.height};
    }
    const SheetCheck check{source.height() == program.sheetHeight && source.width() == program.sheetWidth
                               ? SheetCheck::Verdict::Accepted
                               : SheetCheck::Verdict::WrongSize,
                           source.width(), source.height()};
    if (!check.accepted()) source = Image();
    return check;
}

}  // namespace chipshift
