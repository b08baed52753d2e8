/*
 * Builds the key plane from a source's colours and reads it back: markKeyPixels writes one flag
 * per pixel, hasKeyPixels scans the flags, and keyEntriesOf tallies which palette entries key and
 * non-key pixels use, to find an entry both share.
 */
#include "image/KeyColour.h"

#include <algorithm>

namespace chipshift {

bool markKeyPixels(Image& source, const KeyColour& key) {
    const bool indexed = isIndexed(source.format());
    // Returns before the plane is made, so the image stays without one.
    if (key.kind == KeyColour::Kind::FirstPaletteEntry && !indexed) return false;
    // An existing plane is kept, but the loop below rewrites every flag of it.
    source.makeKeyPlane();
    for (int y = 0; y < source.height(); ++y) {
        const std::uint32_t* px = source.row(y);
        std::uint8_t* keys = source.keyRow(y);
        for (int x = 0; x < source.width(); ++x) {
            // A named colour is compared as the pixel shows it, so an index
            // beyond the palette (shown black) matches 000000.
            const bool isKey = key.kind == KeyColour::Kind::FirstPaletteEntry
                                   ? px[x] == 0
                                   : colorOf(source.format(), px[x], source.palette()) == key.colour;
            keys[x] = isKey ? 1 : 0;
        }
    }
    return true;
}

bool hasKeyPixels(const Image& image) {
    return std::any_of(image.keys().begin(), image.keys().end(), [](std::uint8_t k) { return k != 0; });
}

KeyEntries keyEntriesOf(const Image& image) {
    KeyEntries entries;
    if (!isIndexed(image.format()) || !hasKeyPixels(image)) return entries;
    // One slot per possible index: 2 for Indexed1, 16 for Indexed4, 256 for Indexed8.
    const std::size_t n = static_cast<std::size_t>(traitsOf(image.format()).allBits) + 1;
    std::vector<bool> opaque(n, false);
    entries.transparent.assign(n, false);
    const std::vector<std::uint32_t>& px = image.pixels();
    const std::vector<std::uint8_t>& keys = image.keys();
    for (std::size_t i = 0; i < px.size(); ++i) {
        // Values past the format's range fall into the last slot, keeping the index in bounds.
        const std::size_t entry = std::min<std::size_t>(px[i], n - 1);
        (keys[i] ? entries.transparent : opaque)[entry] = true;
    }
    for (std::size_t e = 0; e < n; ++e) {
        if (entries.transparent[e] && opaque[e]) {
            entries.clash = static_cast<std::uint32_t>(e);
            break;
        }
    }
    return entries;
}

}  // namespace chipshift
