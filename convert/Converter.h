#pragma once
// The contract both converters implement.

#include "codec/Template.h"
#include "convert/OutputSink.h"
#include "image/Image.h"

namespace chipshift {

// A converter reads source (which it never changes), builds every output in
// the two work images on the template, and hands each finished output to out
// in a fixed order. Errors of the template or of an output leave at once as
// exceptions; the outputs handed over before stay handed over.
using ConvertSheetFn = void (*)(const Image& source, Image& firstWork, Image& secondWork,
                                const Template& templ, OutputSink& out);

}  // namespace chipshift
