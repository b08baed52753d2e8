#include "codec/ImageError.h"

namespace chipshift {

namespace {

constexpr TextEntry<ImageFault> kFaults[] = {
#define CHIPSHIFT_IMAGE_FAULT(id, marked) {ImageFault::id, #id, marked},
#include "codec/ImageFaultList.h"
#undef CHIPSHIFT_IMAGE_FAULT
};

}  // namespace

const std::vector<ImageFault>& allImageFaults() {
    static const std::vector<ImageFault> all = identifiersOf(kFaults);
    return all;
}

std::string_view originalText(ImageFault fault) { return entryOf(kFaults, fault).text; }

const TextEntry<ImageFault>& textEntryOf(ImageFault fault) { return entryOf(kFaults, fault); }

std::string_view identifierOf(ImageFault fault) { return entryOf(kFaults, fault).identifier; }

std::string fillIn(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

ImageError::ImageError(ImageFault fault, std::vector<std::string> values)
    : std::runtime_error(fillIn(originalText(fault), values)), fault_(fault), values_(std::move(values)) {}

}  // namespace chipshift
