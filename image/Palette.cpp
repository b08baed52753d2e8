/*
 * Compares colour lists byte for byte and finds the nearest palette entry by squared RGB distance.
 */
#include "image/Palette.h"

#include <cstring>
#include <type_traits>

namespace chipshift {

static_assert(std::has_unique_object_representations_v<Color>, "colours are compared byte by byte");

bool sameColours(const std::vector<Color>& a, const std::vector<Color>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Color)) == 0);
}

std::uint8_t Palette::nearest(Color c) const {
    int best = 0;
    // Negative until the first entry is seen; the strict comparison keeps the lowest index among
    // equal distances.
    long bestDistance = -1;
    for (int i = 0; i < size(); ++i) {
        const Color e = entries_[static_cast<std::size_t>(i)];
        const long dr = long(e.r) - c.r, dg = long(e.g) - c.g, db = long(e.b) - c.b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            // No entry can be nearer than an exact match.
            if (d == 0) break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace chipshift
