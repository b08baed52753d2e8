#pragma once
// What a run may be asked to do beyond the plain conversion; the defaults
// change nothing.

#include "image/KeyColour.h"

#include <optional>

namespace chipshift {

struct RunOptions {
    // Make the key colour transparent in every output (--transparent, or the
    // window's check box); none: every output opaque, as always.
    std::optional<KeyColour> transparent;

    friend bool operator==(const RunOptions&, const RunOptions&) = default;
};

}  // namespace chipshift
