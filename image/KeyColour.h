#pragma once
// The key colour: the colour that marks a sheet's background, made
// transparent in the outputs on request. Marking a source sets its key
// plane (image/Image.h); the region copies carry that plane into every
// output, so an output pixel is transparent exactly when the source pixel it
// was copied from is key-coloured.

#include "image/Color.h"
#include "image/Image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace chipshift {

struct KeyColour {
    enum class Kind {
        FirstPaletteEntry,  // an indexed source's palette entry 0: a pixel whose index is 0
        Named,              // a pixel whose colour is exactly `colour`
    };
    Kind kind = Kind::FirstPaletteEntry;
    Color colour;  // Named only

    friend bool operator==(const KeyColour&, const KeyColour&) = default;
};

// Gives source a key plane marking its key-coloured pixels. False (and
// nothing marked) when the key is the first palette entry and source has no
// palette: a direct-colour source has to have its colour named.
bool markKeyPixels(Image& source, const KeyColour& key);

// Whether any pixel of image is in its key plane.
bool hasKeyPixels(const Image& image);

// The palette entries the key pixels of an indexed image use: each becomes
// transparent in the written file, so no other pixel may use it. clash is
// the lowest such entry that a pixel outside the key plane uses as well.
struct KeyEntries {
    std::vector<bool> transparent;  // by palette entry; empty without key pixels
    std::optional<std::uint32_t> clash;
};
KeyEntries keyEntriesOf(const Image& image);

}  // namespace chipshift
