#include "deflate/PixelArtDeflate.h"

#include "deflate/Adler32.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace chipshift {

using namespace flate;

namespace {
constexpr int kLongHashBytesLeast = 8;
constexpr int kLongHashBytesMost = 32;
// The chains hold one entry for each position of the window.
constexpr std::size_t kChainMask = kWindow - 1;
// The key length of the indexed rows' long chain (codec/PngSettings.h).
constexpr int kIndexedKeyBytes = 20;

// New input taken in before the matcher runs over it, beside the window.
constexpr std::size_t kAhead = 128 * 1024;
// An empty hash entry, far beyond the window of the first 2 GB of a stream.
// Past that it may look near: every candidate is only a guess checked byte
// by byte, so that costs a compare, never a wrong match.
constexpr std::uint32_t kNowhere = 0x80000000u;
// A match at least this long is taken without looking one byte further.
constexpr int kLazyLength = 16;
// A three-byte match further back than this costs more than three literals.
constexpr int kTooFar = 4096;
constexpr std::size_t kBlockSymbols = 32 * 1024;
// Inside a run (a match one or two pixels back) longer than this only its
// first and last few positions enter the hash chains: flat areas and the
// all-zero repeated rows would otherwise crowd out of the short chains the
// earlier repeats worth finding. The inside of a match further back (a
// repeated row or tile) stays in: later rows and frames repeat it again.
constexpr int kSkipInsertAfter = 64;
constexpr std::size_t kInsertAtEnds = 3;

std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The key of the long chains: the first eight bytes of a position, mixed
// with the last eight of its longer key when it has one. Two positions with
// equal keys are only likely to share those bytes; every match found is
// measured byte by byte.
std::uint64_t longKeyAt(const std::uint8_t* p, int keyBytes) {
    const std::uint64_t head = load64(p);
    if (keyBytes == kLongHashBytesLeast) return head;
    return head * 0x9E3779B97F4A7C15ull ^ load64(p + keyBytes - kLongHashBytesLeast);
}

std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// How many bytes from p equal those from q, up to max.
int matchLength(const std::uint8_t* p, const std::uint8_t* q, int max) {
    int n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (n + 8 <= max) {
            std::uint64_t a, b;
            std::memcpy(&a, p + n, 8);
            std::memcpy(&b, q + n, 8);
            if (a != b) return n + std::countr_zero(a ^ b) / 8;
            n += 8;
        }
    }
    while (n < max && p[n] == q[n]) ++n;
    return n;
}

// Calls enter(p) for every position from p to end that enters the hash
// chains: each one, or with paired bytes (rows of rowBytes, p at the given
// column, 0 the filter byte) the filter byte and the first byte of each
// pair, the odd columns. Returns the position after the last one passed
// over, which may lie one past end; column follows it.
template <class Enter>
std::size_t eachEntry(std::size_t p, std::size_t end, bool paired, std::size_t rowBytes, std::size_t& column,
                      Enter enter) {
    if (!paired) {
        for (; p < end; ++p) enter(p);
        return p;
    }
    while (p < end) {
        if (column == 0) {
            enter(p++);
            column = 1;
        } else if (column % 2 == 0) {
            ++p;
            if (++column == rowBytes) column = 0;
        } else {
            // Every other byte up to the next row's filter byte.
            const std::size_t rowLeft = rowBytes - column;
            const std::size_t from = p, stop = std::min(end, p + rowLeft);
            for (; p < stop; p += 2) enter(p);
            if (p - from >= rowLeft) {
                p = from + rowLeft;
                column = 0;
            } else {
                column += p - from;
            }
        }
    }
    return p;
}

}  // namespace

namespace {
constexpr std::size_t kHashBitsMost = 15;
}  // namespace

// The tables of the last stream finished on this thread, for the next one.
// A stream that starts while another is open on the same thread makes its
// own.
std::optional<PixelArtDeflate::Tables>& PixelArtDeflate::spareTables() {
    thread_local std::optional<Tables> spare;
    return spare;
}

PixelArtDeflate::Tables PixelArtDeflate::takeTables() {
    std::optional<Tables>& spare = spareTables();
    if (!spare) {
        Tables t;
        t.head.assign(std::size_t{1} << kHashBitsMost, kNowhere);
        t.chain.assign(kWindow, kNowhere);
        t.longHead = t.head;
        t.longChain = t.chain;
        return t;
    }
    Tables t = std::move(*spare);
    spare.reset();
    return t;
}

PixelArtDeflate::PixelArtDeflate(const PixelArtLayout& layout, DeflateSink& sink, const PixelArtTuning& tuning)
    : sink_(sink),
      tuning_(tuning),
      tables_(takeTables()),
      base_(tables_.nextBase) {
    const std::size_t px = std::max<std::size_t>(layout.bytesPerPixel, 1);
    for (std::size_t d : {px, 2 * px, layout.rowBytes, 2 * layout.rowBytes, 32 * px, 64 * px})
        if (d != 0 && d <= kWindow) fixedDistances_.push_back(static_cast<int>(d));
    runDistance_ = static_cast<int>(2 * px);
    longHashBytes_ = std::clamp(tuning.longHashBytes, kLongHashBytesLeast, kLongHashBytesMost);
    paired_ = tuning.pairedSearch && layout.pairedBytes && layout.rowBytes >= 3;
    rowBytes_ = std::max<std::size_t>(layout.rowBytes, 1);
    streamStart_ = base_;
    rowDistance_ = tuning.skipRowRepeats && layout.rowBytes <= kWindow ? static_cast<int>(layout.rowBytes) : -1;
    std::sort(fixedDistances_.begin(), fixedDistances_.end());
    fixedDistances_.erase(std::unique(fixedDistances_.begin(), fixedDistances_.end()), fixedDistances_.end());

    // The tables keep their largest size; a short stream hashes into the
    // first part of the heads, and its positions never reach further than
    // the chains hold.
    const std::size_t total = layout.totalBytes == 0 ? kWindow + kAhead : layout.totalBytes;
    tables_.buffer.resize(std::clamp(total, kWindow + 16 * kMaxMatch, kWindow + kAhead));
    input_ = tables_.buffer.data();
    const int bits = std::clamp(static_cast<int>(std::bit_width(total)) - 1, 10, static_cast<int>(kHashBitsMost));
    hashShift_ = 32 - bits;
    out_ = {0x78, 0x9C};  // deflate, 32 KB window, no dictionary
}

PixelArtDeflate::~PixelArtDeflate() {
    // Positions run modulo 2^32 (see kNowhere); past that an old entry may
    // look near, which costs a compare, never a wrong match.
    tables_.nextBase = base_ + fill_;
    std::optional<Tables>& spare = spareTables();
    if (!spare) spare = std::move(tables_);
}

void PixelArtDeflate::add(const std::uint8_t* data, std::size_t n) {
    while (n != 0) {
        if (fill_ == tables_.buffer.size()) {
            compress(false);
            slide();
        }
        const std::size_t take = std::min(n, tables_.buffer.size() - fill_);
        std::memcpy(tables_.buffer.data() + fill_, data, take);
        adler_ = adler32Update(adler_, data, take);
        fill_ += take;
        data += take;
        n -= take;
    }
}

void PixelArtDeflate::finish() {
    compress(true);
    flushBlock(true);
}

void PixelArtDeflate::finishWith(const std::uint8_t* data, std::size_t n) {
    if (fill_ != 0 || n > tables_.buffer.size()) {
        add(data, n);
        finish();
        return;
    }
    // The whole stream is read where it lies: copying it in first would
    // cost a pass over every byte. It is never slid: it all fits the window
    // and what is taken in ahead of it.
    input_ = data;
    fill_ = n;
    adler_ = adler32Update(adler_, data, n);
    finish();
    input_ = tables_.buffer.data();
}

void PixelArtDeflate::insertUpTo(std::size_t at) {
    // Everything in locals: a store into a chain could otherwise be taken to
    // change the tables' own fields, and every step would load them again.
    const std::uint8_t* b = input_;
    std::uint32_t* head = tables_.head.data();
    std::uint32_t* chain = tables_.chain.data();
    std::uint32_t* longHead = tables_.longHead.data();
    std::uint32_t* longChain = tables_.longChain.data();
    const int shift = hashShift_;
    constexpr std::size_t mask = kChainMask;
    const int keyBytes = longHashBytes_;
    const auto keyBytesAt = static_cast<std::size_t>(keyBytes);
    // Positions count modulo 2^32 (see kNowhere).
    const auto base = static_cast<std::uint32_t>(base_);
    // A position enters the chain of four bytes when four bytes follow it,
    // and the long chain as well when its whole key does.
    const std::size_t shortEnd = std::min(at, fill_ >= 4 ? fill_ - 3 : 0);
    const std::size_t longEnd =
        tuning_.longChainDepth > 0 ? std::min(at, fill_ >= keyBytesAt ? fill_ - keyBytesAt + 1 : 0) : 0;
    std::size_t column = 0;
    if (paired_) column = insertedAt_ == base_ + inserted_ ? insertedColumn_ : columnOf(inserted_);
    const auto insertShort = [&](std::size_t p) {
        const auto pos = base + static_cast<std::uint32_t>(p);
        const std::uint32_t h = (load32(b + p) * 2654435761u) >> shift;
        chain[pos & mask] = head[h];
        head[h] = pos;
    };
    const auto insertBoth = [&](auto keyAt) {
        return [&, keyAt](std::size_t p) {
            insertShort(p);
            const auto pos = base + static_cast<std::uint32_t>(p);
            const auto lh = static_cast<std::uint32_t>((keyAt(b + p) * 0x9E3779B97F4A7C15ull) >> (32 + shift));
            longChain[pos & mask] = longHead[lh];
            longHead[lh] = pos;
        };
    };
    std::size_t p = inserted_;
    // The usual key lengths as constants: the loop then keeps every table
    // in a register.
    if (keyBytes == kLongHashBytesLeast)
        p = eachEntry(p, longEnd, paired_, rowBytes_, column,
                      insertBoth([](const std::uint8_t* q) { return load64(q); }));
    else if (keyBytes == kIndexedKeyBytes)
        p = eachEntry(p, longEnd, paired_, rowBytes_, column,
                      insertBoth([](const std::uint8_t* q) { return longKeyAt(q, kIndexedKeyBytes); }));
    else
        p = eachEntry(p, longEnd, paired_, rowBytes_, column,
                      insertBoth([keyBytes](const std::uint8_t* q) { return longKeyAt(q, keyBytes); }));
    p = eachEntry(p, shortEnd, paired_, rowBytes_, column, insertShort);
    // A step over a second byte may end past shortEnd, where the bytes that
    // follow have not all arrived: the next call starts again there.
    inserted_ = std::max(inserted_, std::min(p, std::max(shortEnd, inserted_)));
    if (p == inserted_) insertedAt_ = base_ + p, insertedColumn_ = column;
}

PixelArtDeflate::Match PixelArtDeflate::longestAt(std::size_t at, std::size_t end, bool secondByte, bool chains) const {
    Match best{kMinMatch - 1, 0};
    const int max = static_cast<int>(std::min<std::size_t>(kMaxMatch, end - at));
    if (max < kMinMatch) return {};
    const std::uint8_t* p = input_ + at;
    for (const int d : fixedDistances_) {
        if (static_cast<std::size_t>(d) > at) break;
        const std::uint8_t* q = p - d;
        if (q[best.length] != p[best.length]) continue;
        const int len = matchLength(p, q, max);
        if (len > best.length) {
            best = {len, d};
            if (len == max) return best;
        }
    }
    // The chains are searched from the anchor: this position, or with
    // paired bytes at a second byte the first one before it, whose earlier
    // positions q' stand for q' + lag here, at the same distance.
    const std::size_t lag = secondByte && at != 0 ? 1 : 0;
    const std::uint8_t* anchor = p - lag;
    const auto pos = static_cast<std::uint32_t>(base_ + at - lag);
    const std::size_t reach = std::min(kWindow, at - lag);
    // Measures a match that can be longer than the best one (its byte at
    // the best length agrees); true when it reaches the most there is.
    const auto measure = [&](const std::uint8_t* q, std::uint32_t dist) {
        const int len = matchLength(p, q, max);
        if (len <= best.length) return false;
        best = {len, static_cast<int>(dist)};
        return len == max;
    };
    // Positions count modulo 2^32; a distance never shrinks along a chain,
    // and a stale or empty entry lies beyond the window.
    const auto walk = [&](const std::uint32_t* head, const std::uint32_t* chain, std::uint32_t h, int depth,
                          auto sameStart) {
        std::uint32_t dist = pos - head[h];
        // An anchor before this position may be in the chains itself.
        if (dist == 0 && lag != 0) dist = pos - chain[pos & kChainMask];
        for (; dist != 0 && dist <= reach && depth > 0; --depth) {
            const std::uint8_t* q = p - dist;
            if (q[best.length] == p[best.length] && sameStart(q - lag) && measure(q, dist)) return;
            const std::uint32_t further = pos - chain[(pos - dist) & kChainMask];
            if (further <= dist) return;
            dist = further;
        }
    };
    // Long matches first, from a chain of positions that share their first
    // longHashBytes_ bytes, so a short walk reaches far back; the
    // chain of four bytes only for the short matches.
    const bool longChains = tuning_.longChainDepth > 0;
    if (chains && longChains && max >= longHashBytes_ && best.length < max) {
        const std::uint64_t v = longKeyAt(anchor, longHashBytes_);
        const std::uint32_t lh = static_cast<std::uint32_t>((v * 0x9E3779B97F4A7C15ull) >> (32 + hashShift_));
        // A candidate shares the key's bytes when its first eight and its
        // last eight do (compared, not hashed).
        const std::size_t tail = static_cast<std::size_t>(longHashBytes_ - kLongHashBytesLeast);
        const std::uint64_t first = load64(anchor), last = load64(anchor + tail);
        if (tail == 0)
            walk(tables_.longHead.data(), tables_.longChain.data(), lh, tuning_.longChainDepth,
                 [&](const std::uint8_t* q) { return load64(q) == first; });
        else
            walk(tables_.longHead.data(), tables_.longChain.data(), lh, tuning_.longChainDepth,
                 [&](const std::uint8_t* q) { return load64(q) == first && load64(q + tail) == last; });
    }
    if (chains && max >= 4 && (!longChains || best.length < longHashBytes_)) {
        const std::uint32_t v = load32(anchor);
        const std::uint32_t h = (v * 2654435761u) >> hashShift_;
        walk(tables_.head.data(), tables_.chain.data(), h, tuning_.chainDepth, [&](const std::uint8_t* q) { return load32(q) == v; });
    }
    if (best.dist == 0 || (best.length == kMinMatch && best.dist > kTooFar)) return {};
    return best;
}

void PixelArtDeflate::compress(bool final) {
    const std::size_t end = fill_;
    const std::size_t limit = final ? end : end > std::size_t{kMaxMatch} ? end - kMaxMatch : 0;
    const std::uint8_t* b = input_;
    std::size_t i = next_;
    // With paired bytes, the column of i, moved along with it.
    std::size_t column = paired_ ? columnOf(i) : 0;
    const auto pass = [&](std::size_t n) {
        i += n;
        column += n;
        if (column >= rowBytes_) column = paired_ ? column % rowBytes_ : 0;
    };
    const auto secondByte = [&](std::size_t c) { return paired_ && c != 0 && c % 2 == 0; };
    // The chains of the last first byte held no match: the second byte
    // after it walks the same chains (longestAt) and skips them.
    bool anchorEmpty = false;
    while (i < limit) {
        insertUpTo(i);
        const bool second = secondByte(column);
        Match m = longestAt(i, end, second, !(second && anchorEmpty));
        anchorEmpty = false;
        if (m.length == 0) {
            anchorEmpty = paired_ && column % 2 == 1;
            block_.literal(b[i]);
            pass(1);
        } else {
            // One byte later may start a longer match: then this byte goes
            // out as a literal.
            while (m.length < kLazyLength && i + 1 < limit) {
                insertUpTo(i + 1);
                // The second byte of a pair searches the chains of the first,
                // this one: they hold no longer match from there.
                const bool second = secondByte(column + 1 == rowBytes_ ? 0 : column + 1);
                const Match later = longestAt(i + 1, end, second, !second);
                if (later.length <= m.length) break;
                block_.literal(b[i]);
                pass(1);
                m = later;
            }
            block_.match(m.length, m.dist);
            if (m.length > kSkipInsertAfter && (m.dist <= runDistance_ || m.dist == rowDistance_)) {
                insertUpTo(i + kInsertAtEnds);
                inserted_ = std::max(inserted_, i + static_cast<std::size_t>(m.length) - kInsertAtEnds);
            }
            pass(static_cast<std::size_t>(m.length));
        }
        if (block_.size() >= kBlockSymbols) flushBlock(false);
    }
    next_ = std::max(next_, i);
}

void PixelArtDeflate::slide() {
    const std::size_t shift = next_ > kWindow ? next_ - kWindow : 0;
    if (shift == 0) return;
    std::memmove(tables_.buffer.data(), tables_.buffer.data() + shift, fill_ - shift);
    base_ += shift;
    fill_ -= shift;
    next_ -= shift;
    inserted_ -= std::min(inserted_, shift);
}

void PixelArtDeflate::flushBlock(bool final) {
    block_.writeTo(out_, bits_, bitCount_, final);
    if (final) {
        if (bitCount_ > 0) out_.push_back(static_cast<std::uint8_t>(bits_));
        bits_ = 0;
        bitCount_ = 0;
        for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(adler_ >> shift));
    }
    sink_.write(out_.data(), out_.size());
    out_.clear();
}

namespace {

class VectorSink : public DeflateSink {
public:
    explicit VectorSink(std::vector<std::uint8_t>& out) : out_(out) {}
    void write(const std::uint8_t* data, std::size_t n) override { out_.insert(out_.end(), data, data + n); }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> pixelArtCompress(const std::uint8_t* data, std::size_t n, const PixelArtLayout& layout,
                                           const PixelArtTuning& tuning) {
    std::vector<std::uint8_t> out;
    VectorSink sink(out);
    PixelArtLayout l = layout;
    if (l.totalBytes == 0) l.totalBytes = n;
    PixelArtDeflate encoder(l, sink, tuning);
    encoder.finishWith(data, n);
    return out;
}

}  // namespace chipshift
