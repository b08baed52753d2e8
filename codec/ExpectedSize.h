#pragma once
// The size a read expects, when it expects one: a source sheet must have the
// program's sheet size. A reader told the size and finding another in a file
// still reads and checks all of its data, so a damaged file stays the same
// error, but keeps none of its pixels: a sheet of the wrong size costs no
// more memory than its file.

#include <optional>

namespace chipshift {

struct ImageSize {
    int width = 0;
    int height = 0;
    bool operator==(const ImageSize&) const = default;
};

// Any size: the picture is read whole whatever its size (a template).
using ExpectedSize = std::optional<ImageSize>;

// Thrown by a reader that was told the size to expect and found another in
// a sound file. Not an error, so no std::exception: the one caller that
// gives a size takes it for a sheet of the wrong size, and a handler of
// errors never takes it for one.
struct ImageOfOtherSize {
    int width = 0;
    int height = 0;
};

// True when expected names a size and width x height is not it.
inline bool isOtherSize(const ExpectedSize& expected, long long width, long long height) {
    return expected && (width != expected->width || height != expected->height);
}

}  // namespace chipshift
