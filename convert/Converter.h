#pragma once
// The contract both converters implement.

#include "codec/Template.h"
#include "convert/OutputSink.h"
#include "image/Image.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chipshift {

// A converter reads source (which it never changes), builds every output in
// the two work images on the template, and hands each finished output to out
// in a fixed order. Errors of the template or of an output leave at once as
// exceptions; the outputs handed over before stay handed over.
using ConvertSheetFn = void (*)(const Image& source, Image& firstWork, Image& secondWork,
                                const Template& templ, OutputSink& out);

// A converter's output suffixes (its kOutputSuffixes, in the order it writes
// them) as the runs keep them, to make sure no output would replace a source.
inline std::vector<std::string> suffixList(std::span<const std::string_view> suffixes) {
    return {suffixes.begin(), suffixes.end()};
}

}  // namespace chipshift
