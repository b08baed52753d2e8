#include "codec/ImageError.h"

#include "codec/TextTable.h"

namespace chipshift {

namespace {

constexpr TextEntry<ImageFault> kFaults[] = {
#define CHIPSHIFT_FAULT_ENTRY(id, text) {ImageFault::id, #id, text},
    CHIPSHIFT_IMAGE_FAULTS(CHIPSHIFT_FAULT_ENTRY)
#undef CHIPSHIFT_FAULT_ENTRY
};

}  // namespace

const std::vector<ImageFault>& allImageFaults() {
    static const std::vector<ImageFault> all = identifiersOf(kFaults);
    return all;
}

std::string_view originalText(ImageFault fault) { return entryOf(kFaults, fault).text; }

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
