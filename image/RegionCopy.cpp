#include "image/RegionCopy.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace chipshift {
namespace {

// No converted value has every bit set: indices stay below 256, 16-bit
// values below 0x10000 and direct colours leave the fourth byte 0.
constexpr std::uint32_t kUnknown = 0xFFFFFFFFu;

// Index-to-index tables for the last pair of palettes met. A conversion into
// an indexed template makes hundreds of copies between the same two palettes
// (the sheet's and the template's); the nearest entries depend on nothing
// but those two palettes' colours, so they are kept while both stay the same.
struct PalettePairTable {
    std::vector<Color> from, to;
    std::array<std::uint32_t, 256> values{};
};

std::array<std::uint32_t, 256>& tableFor(const Palette& from, const Palette& to) {
    thread_local PalettePairTable last;
    if (!sameColours(last.from, from.entries()) || !sameColours(last.to, to.entries())) {
        last.from = from.entries();
        last.to = to.entries();
        last.values.fill(kUnknown);
    }
    return last.values;
}

// Turns source pixel values into destination pixel values. An indexed
// source gets a table over its palette, filled on first use; a direct
// source into an indexed destination a cache of the colours met so far, so no
// pixel pays for a full palette search more than once per distinct colour.
class ValueConverter {
public:
    ValueConverter(const Image& src, const Image& dst) : src_(src), dst_(dst) {
        same_ = src.format() == dst.format() &&
                (!isIndexed(src.format()) || src.palette() == dst.palette());
        if (same_ || !isIndexed(src.format())) return;
        if (isIndexed(dst.format())) {
            table_ = &tableFor(src.palette(), dst.palette());
        } else {
            ownTable_.fill(kUnknown);
            table_ = &ownTable_;
        }
    }

    std::uint32_t operator()(std::uint32_t v) {
        if (same_) return v;
        if (isIndexed(src_.format())) {
            // A chip uses a handful of its palette's entries, so only those
            // ever pay for a palette search.
            std::uint32_t& known = (*table_)[v & 0xFF];
            if (known == kUnknown) known = fromColor(src_.palette().colorAt(v & 0xFF));
            return known;
        }
        if (!isIndexed(dst_.format())) return fromColor(colorOfDirect(src_.format(), v));
        const auto found = cache_.find(v);
        if (found != cache_.end()) return found->second;
        const std::uint32_t result = fromColor(colorOfDirect(src_.format(), v));
        cache_.emplace(v, result);
        return result;
    }

    // Converts the source pixels that destination columns 0 .. count-1 of a
    // row show: column i shows source pixel first + (i >> shift). The kind of
    // conversion is settled once per row, not per pixel, and a doubled copy
    // converts each source pixel once for its two columns.
    void convertRow(const std::uint32_t* srow, int first, int shift, std::uint32_t* out, int count) {
        const std::uint32_t* in = srow + first;
        if (same_) {
            if (shift == 0) std::copy_n(in, count, out);
            else spread(in, out, count, [](std::uint32_t v) { return v; });
            return;
        }
        if (isIndexed(src_.format())) {
            // The copy only reads the table and notes an entry not known
            // yet; only then are such entries looked up and the row copied
            // again. With no store into the table and no call inside, the
            // loop keeps its pointers in registers (it had spent most of its
            // time saving and reloading them).
            const auto copy = [&] {
                const std::uint32_t* table = table_->data();
                bool unknown = false;
                const auto lookUp = [table, &unknown](std::uint32_t v) {
                    const std::uint32_t known = table[v & 0xFF];
                    unknown |= known == kUnknown;
                    return known;
                };
                if (shift == 0) std::transform(in, in + count, out, lookUp);
                else spread(in, out, count, lookUp);
                return !unknown;
            };
            if (!copy()) {
                fillTable(in, shift == 0 ? count : (count + 1) / 2);
                copy();
            }
            return;
        }
        const auto convert = [this](std::uint32_t v) { return (*this)(v); };
        if (shift == 0) std::transform(in, in + count, out, convert);
        else spread(in, out, count, convert);
    }

    std::uint32_t fromColor(Color c) const { return valueOf(dst_.format(), c, dst_.palette()); }

private:
    // Fills the table's entries for the indices of in[0 .. n-1] that are not
    // known yet (the one-pixel conversion does).
    [[gnu::noinline]] void fillTable(const std::uint32_t* in, int n) {
        for (int i = 0; i < n; ++i) (*this)(in[i]);
    }

    // Each of the source pixels in to two columns of out, count columns in
    // all (an odd count ends with a single one).
    template <class Convert>
    static void spread(const std::uint32_t* in, std::uint32_t* out, int count, Convert convert) {
        const int pairs = count / 2;
        for (int i = 0; i < pairs; ++i) {
            const std::uint32_t v = convert(in[i]);
            out[2 * i] = v;
            out[2 * i + 1] = v;
        }
        if (count % 2 != 0) out[count - 1] = convert(in[pairs]);
    }

    const Image& src_;
    const Image& dst_;
    bool same_ = false;
    std::array<std::uint32_t, 256>* table_ = nullptr;  // an indexed source's table
    std::array<std::uint32_t, 256> ownTable_;  // filled when taken
    std::unordered_map<std::uint32_t, std::uint32_t> cache_;
};

// The key plane of the copied region, by the same geometry as the colours:
// destination pixel (x, y) shows source pixel (s.left + (x - d.left) >>
// shift, s.top + (y - d.top) >> shift). A source without a plane, and every
// pixel read from outside it, is not key. Called only when either image has
// a plane, so copies without transparency pay nothing.
void copyKeys(const Image& src, Rect s, Image& dst, Rect d, int shift, int x0, int x1, int y0, int y1) {
    const int w = x1 - x0;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * static_cast<std::size_t>(y1 - y0), 0);
    if (src.hasKeyPlane()) {
        for (int y = y0; y < y1; ++y) {
            const int sy = s.top + ((y - d.top) >> shift);
            if (sy < 0 || sy >= src.height()) continue;
            const std::uint8_t* keys = src.keyRow(sy);
            std::uint8_t* out = block.data() + static_cast<std::size_t>(y - y0) * w;
            for (int x = x0; x < x1; ++x) {
                const int sx = s.left + ((x - d.left) >> shift);
                if (sx >= 0 && sx < src.width()) out[x - x0] = keys[sx];
            }
        }
    }
    // Read in full before writing: src and dst may be the same image.
    dst.makeKeyPlane();
    for (int y = y0; y < y1; ++y)
        std::copy_n(block.data() + static_cast<std::size_t>(y - y0) * w, w, dst.keyRow(y) + x0);
}

}  // namespace

void copyRect(const Image& src, Rect s, Image& dst, Rect d) {
    src.markSurface();
    dst.markSurface();

    int shift;  // 0 one to one, 1 doubled
    if (d.width() == s.width() && d.height() == s.height()) {
        shift = 0;
    } else if (d.width() == 2 * s.width() && d.height() == 2 * s.height()) {
        shift = 1;
    } else {
        throw std::invalid_argument("region copy supports only one-to-one and doubled copies");
    }

    // The part of d inside dst; the rest is not written.
    const int x0 = std::max(d.left, 0), x1 = std::min(d.right, dst.width());
    const int y0 = std::max(d.top, 0), y1 = std::min(d.bottom, dst.height());
    if (x0 >= x1 || y0 >= y1) return;

    ValueConverter convert(src, dst);
    const int w = x1 - x0;

    // Every needed source row is read before anything is written, so that a
    // copy within one image sees its source as it was: such a copy is made
    // in a block of its own first. A doubled copy reads each source row for
    // two destination rows: the second takes the first one's converted
    // pixels.
    const bool sameImage = &src == &dst;
    std::vector<std::uint32_t> block(sameImage ? static_cast<std::size_t>(w) * static_cast<std::size_t>(y1 - y0) : 0);

    // The destination columns whose source column lies inside src.
    const int scale = 1 << shift;
    const int xa = std::clamp(d.left + std::max(0, -s.left) * scale, x0, x1);
    const int xb = std::clamp(d.left + (src.width() - s.left) * scale, xa, x1);

    // White in dst's format, for the pixels read from outside src. Into an
    // indexed image that is a search of its whole palette, so it is made
    // only for a copy that reaches outside its source: most copies do not.
    const bool reachesOutside = xa > x0 || xb < x1 || s.top + ((y0 - d.top) >> shift) < 0 ||
                                s.top + ((y1 - 1 - d.top) >> shift) >= src.height();
    const std::uint32_t outside = reachesOutside ? convert.fromColor(kWhite) : 0;

    const std::uint32_t* lastLine = nullptr;  // the row written last, showing source row lastRow
    int lastRow = 0;
    for (int y = y0; y < y1; ++y) {
        const int sy = s.top + ((y - d.top) >> shift);
        std::uint32_t* out = sameImage ? block.data() + static_cast<std::size_t>(y - y0) * w : dst.row(y) + x0;
        if (lastLine && sy == lastRow) {
            std::copy_n(lastLine, w, out);
        } else if (sy < 0 || sy >= src.height()) {
            std::fill_n(out, w, outside);
        } else {
            const std::uint32_t* srow = src.row(sy);
            std::fill(out, out + (xa - x0), outside);
            // A doubled copy cut at the left on an odd column starts with
            // the second half of a source pixel.
            int x = xa;
            if (x < xb && ((x - d.left) & shift)) {
                out[x - x0] = convert(srow[s.left + ((x - d.left) >> shift)]);
                ++x;
            }
            if (x < xb)
                convert.convertRow(srow, s.left + ((x - d.left) >> shift), shift, out + (x - x0), xb - x);
            std::fill(out + (xb - x0), out + w, outside);
        }
        lastLine = out;
        lastRow = sy;
    }
    if (sameImage) {
        for (int y = y0; y < y1; ++y)
            std::copy_n(block.data() + static_cast<std::size_t>(y - y0) * w, w, dst.row(y) + x0);
    }
    if (src.hasKeyPlane() || dst.hasKeyPlane()) copyKeys(src, s, dst, d, shift, x0, x1, y0, y1);
}

void draw(const Image& src, Image& dst, int x, int y) {
    copyRect(src, {0, 0, src.width(), src.height()}, dst, {x, y, x + src.width(), y + src.height()});
}

}  // namespace chipshift
