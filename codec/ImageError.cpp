/*
 * Builds the table of image faults from the fault list, looks up each fault's identifier and
 * original English text, and fills the "%1" to "%9" marks in that text. An ImageError's message is
 * that text filled with its values plus its list joined as the last value, while the values and
 * list are kept apart for the user's wording.
 */
#include "codec/ImageError.h"

namespace chipshift {

namespace {

// The macro turns each list entry into one row, in the same order as the enum.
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
        // At the end, next is '\0', so a final '%' is copied as it stands.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            // "%3" gives n = 2, so it takes values[2].
            const auto n = static_cast<std::size_t>(next - '1');
            if (n < values.size()) {
                out += values[n];
                // Skips the digit; the value is appended unscanned.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// The values with the list, if any, joined as the last one: the message's
// original English, which has no wording of its own to ask.
std::vector<std::string> withList(std::vector<std::string> values, const std::vector<std::string>& list) {
    if (list.empty()) return values;
    std::string joined;
    // ["a", "b"] joins to "a, b".
    for (const std::string& item : list) joined += (joined.empty() ? "" : ", ") + item;
    values.push_back(std::move(joined));
    return values;
}

}  // namespace

// The base is built first, from a copy of values, before values is moved into values_.
ImageError::ImageError(ImageFault fault, std::vector<std::string> values, std::vector<std::string> list)
    : std::runtime_error(fillIn(originalText(fault), withList(values, list))),
      fault_(fault),
      values_(std::move(values)),
      list_(std::move(list)) {}

void throwImageError(ImageFault fault, const std::string& path, std::vector<std::string> more) {
    // The path becomes values[0], so "%1" names the file.
    more.insert(more.begin(), path);
    throw ImageError(fault, std::move(more));
}

}  // namespace chipshift
