#pragma once
// Where a converter's outputs go. The programs write each one to a PNG file
// beside the others; a preview keeps them in memory. The converter neither
// knows nor cares which.

#include "image/Image.h"

#include <string_view>

namespace chipshift {

class OutputSink {
public:
    virtual ~OutputSink() = default;

    // One finished output, named by its suffix (".png", "_Auto00.png" ...).
    // Outputs arrive in the order the converter makes them. The image is a
    // work image that the converter goes on changing after the call: a sink
    // that keeps it keeps a copy. An error (a file that cannot be written)
    // leaves as an exception and stops the conversion at this output.
    virtual void write(std::string_view suffix, const Image& image) = 0;
};

}  // namespace chipshift
