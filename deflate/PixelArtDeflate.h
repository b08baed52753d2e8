#pragma once
// A zlib stream (deflate with Huffman blocks, adler32 at the end) made for
// the PNG rows of pixel-doubled sheets. Before two hash chains (of
// positions sharing eight bytes or more, which reach far back in few steps, and of
// positions sharing four, for the short matches), the matcher tries the
// distances where such rows repeat: one and two pixels
// to the left (a doubled pixel, a flat run), one and two rows up (a repeated
// row is all zeros after filter Up and repeats the one two rows above; an
// unfiltered row is often like the last unfiltered one) and one and two
// doubled tiles to the left. Any input compresses correctly; only the
// ratio depends on the layout.

#include "deflate/DeflateBlocks.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace chipshift {

// Receives the compressed stream in pieces.
class DeflateSink {
public:
    virtual ~DeflateSink() = default;
    virtual void write(const std::uint8_t* data, std::size_t n) = 0;
};

struct PixelArtLayout {
    std::size_t rowBytes = 0;       // one row, its filter byte included
    std::size_t bytesPerPixel = 1;  // 3 for RGB rows, 1 for indexed ones
    std::size_t totalBytes = 0;     // all rows; only sizes the tables
    // Every pixel one byte and doubled across (pixel-doubled 8-bit indexed
    // rows): after a row's filter byte its bytes come in equal pairs.
    bool pairedBytes = false;
};

// How far the matcher searches after the fixed distances: the size of the
// files against the time taken (bench/README.md).
struct PixelArtTuning {
    // Earlier positions tried that share the next longHashBytes bytes: the
    // long matches, however far back within the window.
    int longChainDepth = 64;
    // Earlier positions tried that share the next four bytes, where no
    // match of longHashBytes bytes was found.
    int chainDepth = 32;
    // Inside a long match exactly one row up (an unfiltered row repeating
    // the row above) only its first and last few positions enter the
    // chains, as inside a run: the row above is already there, and later
    // matches reach both rows from it.
    bool skipRowRepeats = false;
    // The bytes the positions of a long chain share, 8 to 32. Indexed rows
    // take a byte a pixel, doubled: eight bytes are four pixels of the
    // source, which recur so often that a chain of them never reaches the
    // far repeats of tiles; a longer key keeps only those.
    int longHashBytes = 8;
    // With paired bytes (PixelArtLayout::pairedBytes) only the first byte
    // of each pair enters the chains, and a search from a second byte walks
    // the chains of the byte before it: a doubled pixel repeats where its
    // first half does. Half the positions to keep, and chains of the same
    // depth reach twice as far back.
    bool pairedSearch = false;
};

class PixelArtDeflate {
public:
    PixelArtDeflate(const PixelArtLayout& layout, DeflateSink& sink, const PixelArtTuning& tuning = {});
    ~PixelArtDeflate();
    PixelArtDeflate(const PixelArtDeflate&) = delete;
    PixelArtDeflate& operator=(const PixelArtDeflate&) = delete;

    void add(const std::uint8_t* data, std::size_t n);
    // Ends the stream; nothing may be added after.
    void finish();
    // add(data, n), then finish(): the same stream, where a whole stream
    // handed over at once is not copied.
    void finishWith(const std::uint8_t* data, std::size_t n);

private:
    struct Match {
        int length = 0;
        int dist = 0;
    };

    void compress(bool final);
    // secondByte: at is the second byte of a pair (paired bytes only);
    // chains: search the hash chains after the fixed distances.
    Match longestAt(std::size_t at, std::size_t end, bool secondByte, bool chains = true) const;
    void insertUpTo(std::size_t at);
    void slide();
    void flushBlock(bool final);

    DeflateSink& sink_;
    PixelArtTuning tuning_;
    std::vector<int> fixedDistances_;
    int runDistance_ = 0;  // a match this close is a run of one colour
    int rowDistance_ = 0;  // a match this far back repeats the row above
    int longHashBytes_ = 8;
    // Paired bytes searched from the first of each pair: rows of rowBytes_
    // bytes, the first of them at stream position streamStart_.
    bool paired_ = false;
    std::size_t rowBytes_ = 0, streamStart_ = 0;
    // The column of stream position insertedAt_, where insertUpTo left off,
    // kept so that the next call need not divide.
    std::size_t insertedAt_ = 0, insertedColumn_ = 0;
    // Where position at lies in its row (0 is the filter byte).
    // Counted modulo 2^32, as positions are: beyond 4 GB the column may be
    // wrong, which costs ratio, never a wrong match.
    std::size_t columnOf(std::size_t at) const {
        return static_cast<std::uint32_t>(base_ + at - streamStart_) % static_cast<std::uint32_t>(rowBytes_);
    }
    // The input buffer and the hash tables, kept by the thread between
    // streams (PixelArtDeflate.cpp) instead of made and cleared for each.
    struct Tables {
        // Input: the last kWindow bytes already coded, then the bytes to code.
        std::vector<std::uint8_t> buffer;
        // Hash chains over four bytes and over eight (the long ones), of
        // stream positions modulo 2^32.
        std::vector<std::uint32_t> head, chain, longHead, longChain;
        // Where the next stream's positions start: after every position
        // these tables hold, and a stream looks back no further than its
        // own start, so nothing left in them is ever taken.
        std::size_t nextBase = 0;
    };
    static Tables takeTables();
    // This thread's tables between streams, if none is open.
    static std::optional<Tables>& spareTables();

    Tables tables_;
    // The bytes the matcher reads: tables_.buffer, or the caller's whole
    // stream during finishWith. base_ is the stream position of input_[0].
    const std::uint8_t* input_ = nullptr;
    std::size_t fill_ = 0, next_ = 0, inserted_ = 0, base_ = 0;
    int hashShift_ = 0;
    flate::SymbolBlock block_;
    std::vector<std::uint8_t> out_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::uint32_t adler_ = 1;
};

// The whole zlib stream of data at once.
std::vector<std::uint8_t> pixelArtCompress(const std::uint8_t* data, std::size_t n, const PixelArtLayout& layout,
                                           const PixelArtTuning& tuning = {});

}  // namespace chipshift
