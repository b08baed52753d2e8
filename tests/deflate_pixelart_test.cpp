// The writer's own deflate encoder: every stream inflates with zlib to
// exactly its input (empty, runs, random bytes, sizes around the block and
// buffer boundaries, pixel-doubled rows, input given in pieces), its codes
// stay within deflate's length limits, and its checksum is zlib's.

#include "deflate/Adler32.h"
#include "deflate/DeflateBlocks.h"
#include "deflate/PixelArtDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace chipshift {
namespace {

using Bytes = std::vector<std::uint8_t>;

// windowBits 15: a zlib stream; -15: bare deflate blocks.
Bytes inflateAll(const Bytes& stream, std::size_t expected, int windowBits = 15) {
    Bytes out(expected + 1);  // one spare byte shows output beyond the input
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, windowBits), Z_OK);
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    EXPECT_EQ(status, Z_STREAM_END) << (z.msg ? z.msg : "");
    EXPECT_EQ(z.avail_in, 0u) << "bytes after the end of the stream";
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

Bytes randomBytes(std::size_t n, unsigned seed, int range = 256) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& v : b) v = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(range));
    return b;
}

// Runs of every length from 1 to 300, each of a new byte.
Bytes runsOfEveryLength() {
    Bytes b;
    for (int len = 1; len <= 300; ++len) b.insert(b.end(), static_cast<std::size_t>(len), static_cast<std::uint8_t>(len * 7));
    return b;
}

// Filtered rows of a pixel-doubled RGB sheet: tiles of 16 pixels doubled to
// 32, each unique row unfiltered and followed by an all-zero Up row, or by
// itself again unfiltered.
Bytes doubledSheetRows(int tilesAcross, int rows, std::size_t& rowBytes, bool repeatsAsUp = true) {
    const int width = tilesAcross * 32;
    rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    const Bytes tile = randomBytes(16 * 16 * 3, 9, 6);
    Bytes b;
    for (int y = 0; y < rows; ++y) {
        if (y % 2 == 1 && !repeatsAsUp) {
            b.insert(b.end(), b.end() - static_cast<std::ptrdiff_t>(rowBytes), b.end());
            continue;
        }
        if (y % 2 == 1) {
            b.push_back(2);
            b.insert(b.end(), rowBytes - 1, 0);
            continue;
        }
        b.push_back(0);
        for (int x = 0; x < width; ++x) {
            const int tx = (x / 2) % 16, ty = (y / 2) % 16, t = x / 32;
            for (int c = 0; c < 3; ++c)
                b.push_back(static_cast<std::uint8_t>(tile[static_cast<std::size_t>((ty * 16 + tx) * 3 + c)] + (t % 3)));
        }
    }
    return b;
}

// Rows of a pixel-doubled indexed sheet, every row unfiltered: tiles of 16
// pixels doubled to 32 bytes, each one of `kinds` tiles at random, each row
// twice.
Bytes doubledIndexedRows(int tilesAcross, int rows, std::size_t& rowBytes, int kinds = 5) {
    const int width = tilesAcross * 32;
    rowBytes = 1 + static_cast<std::size_t>(width);
    const Bytes tiles = randomBytes(static_cast<std::size_t>(kinds) * 16 * 16, 11, 7);
    const std::size_t tileRows = static_cast<std::size_t>(rows / 32 + 1);
    const Bytes choice = randomBytes(static_cast<std::size_t>(tilesAcross) * tileRows, 15, kinds);
    Bytes b;
    for (int y = 0; y < rows; ++y) {
        if (y % 2 == 1) {
            b.insert(b.end(), b.end() - static_cast<std::ptrdiff_t>(rowBytes), b.end());
            continue;
        }
        b.push_back(0);
        for (int x = 0; x < width; ++x) {
            const int tile = choice[static_cast<std::size_t>(y / 32 * tilesAcross + x / 32)];
            const int tx = (x / 2) % 16, ty = (y / 2) % 16;
            b.push_back(tiles[static_cast<std::size_t>((tile * 16 + ty) * 16 + tx)]);
        }
    }
    return b;
}

// The writer's search for indexed rows (codec/PngSettings.h).
constexpr PixelArtTuning kIndexed{64, 32, false, 20, true};

struct StreamCase {
    std::string name;
    Bytes input;
    PixelArtLayout layout;
};

std::vector<StreamCase> streamCases() {
    // A block closes after 32768 symbols; the input buffer holds 32 KB of
    // history plus 128 KB of new bytes.
    const std::size_t buffer = 32768 + 128 * 1024;
    std::size_t sheetRow = 0;
    Bytes sheet = doubledSheetRows(8, 320, sheetRow);
    std::size_t wideRow = 0;
    Bytes wide = doubledSheetRows(180, 12, wideRow);  // two rows up lies beyond the window
    std::size_t plainRow = 0;
    Bytes plain = doubledSheetRows(8, 320, plainRow, false);
    std::size_t plainWideRow = 0;
    Bytes plainWide = doubledSheetRows(400, 6, plainWideRow, false);  // one row up lies beyond the window
    std::size_t indexedRow = 0;
    Bytes indexed = doubledIndexedRows(8, 1536, indexedRow);
    std::vector<StreamCase> cases = {
        {"empty", {}, {1, 1, 0}},
        {"one byte", {42}, {1, 1, 1}},
        {"two bytes", {0, 0}, {1, 1, 2}},
        {"zeros", Bytes(300000, 0), {769, 3, 300000}},
        {"runs 1 to 300", runsOfEveryLength(), {97, 3, 0}},
        {"random 32767", randomBytes(32767, 1), {301, 3, 32767}},
        {"random 32768", randomBytes(32768, 2), {301, 3, 32768}},
        {"random 32769", randomBytes(32769, 3), {301, 3, 32769}},
        {"random buffer - 1", randomBytes(buffer - 1, 4), {769, 3, 0}},
        {"random buffer + 1", randomBytes(buffer + 1, 5), {769, 3, 0}},
        {"few values, 1 MB", randomBytes(1 << 20, 6, 3), {1537, 3, 1 << 20}},
        {"doubled sheet", sheet, {sheetRow, 3, sheet.size()}},
        {"doubled sheet, size hint too small", sheet, {sheetRow, 3, 1000}},
        {"rows wider than half the window", wide, {wideRow, 3, wide.size()}},
        {"doubled sheet, repeats unfiltered", plain, {plainRow, 3, plain.size()}},
        {"rows wider than the window, repeats unfiltered", plainWide, {plainWideRow, 3, plainWide.size()}},
        {"indexed doubled sheet", indexed, {indexedRow, 1, indexed.size()}},
        {"indexed doubled sheet, paired bytes", indexed, {indexedRow, 1, indexed.size(), true}},
        // Paired bytes that are not pairs, in rows of an odd and an even
        // length and the shortest rows that are paired.
        {"random, paired bytes", randomBytes(buffer + 1, 13, 6), {301, 1, 0, true}},
        {"few values, paired bytes, even rows", randomBytes(70000, 14, 3), {300, 1, 70000, true}},
        {"runs, paired bytes, rows of 3", runsOfEveryLength(), {3, 1, 0, true}},
    };
    return cases;
}

TEST(PixelArtDeflate, EveryStreamInflatesToItsInput) {
    // The default search, the four-byte chain alone, the shallowest,
    // repeats of the row above left out of the chains, long chains of
    // longer keys (the indexed rows', the longest, and beyond it), and
    // paired bytes searched from the first of each pair.
    const PixelArtTuning tunings[] = {
        {},       {0, 64},           {1, 1},           {64, 32, true},     {1, 1, true},
        {64, 32, true, 20}, {8, 4, false, 32}, {2, 2, true, 1000}, kIndexed, {1, 1, true, 20, true},
        {0, 8, false, 8, true},
    };
    for (const PixelArtTuning& t : tunings)
        for (const StreamCase& c : streamCases()) {
            SCOPED_TRACE(c.name + ", chains " + std::to_string(t.longChainDepth) + "/" + std::to_string(t.chainDepth) +
                         (t.skipRowRepeats ? ", row repeats skipped" : "") + ", long keys of " +
                         std::to_string(t.longHashBytes) + (t.pairedSearch ? ", paired search" : ""));
            const Bytes stream = pixelArtCompress(c.input.data(), c.input.size(), c.layout, t);
            ASSERT_GE(stream.size(), 6u);
            EXPECT_EQ((stream[0] << 8 | stream[1]) % 31, 0) << "zlib header check";
            EXPECT_TRUE(inflateAll(stream, c.input.size()) == c.input);
        }
}

// Both sheets reach beyond one input buffer: the paired search keeps each
// position's column across pieces and slides of the window.
TEST(PixelArtDeflate, InputInPiecesGivesTheSameStream) {
    std::size_t rowBytes = 0, indexedRow = 0;
    const Bytes rgb = doubledSheetRows(30, 400, rowBytes);
    const Bytes indexed = doubledIndexedRows(8, 1536, indexedRow);
    for (const bool paired : {false, true}) {
    SCOPED_TRACE(paired ? "indexed, paired bytes" : "RGB");
    const Bytes& sheet = paired ? indexed : rgb;
    const PixelArtLayout layout = paired ? PixelArtLayout{indexedRow, 1, indexed.size(), true}
                                         : PixelArtLayout{rowBytes, 3, rgb.size()};
    const PixelArtTuning tuning = paired ? kIndexed : PixelArtTuning{};
    const Bytes whole = pixelArtCompress(sheet.data(), sheet.size(), layout, tuning);
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, layout.rowBytes, std::size_t{70000}}) {
        Bytes stream;
        struct Collect : DeflateSink {
            Bytes& out;
            explicit Collect(Bytes& o) : out(o) {}
            void write(const std::uint8_t* d, std::size_t n) override { out.insert(out.end(), d, d + n); }
        } sink(stream);
        PixelArtDeflate encoder(layout, sink, tuning);
        for (std::size_t at = 0; at < sheet.size(); at += piece)
            encoder.add(sheet.data() + at, std::min(piece, sheet.size() - at));
        encoder.finish();
        EXPECT_TRUE(stream == whole) << "pieces of " << piece;
    }
    EXPECT_TRUE(inflateAll(whole, sheet.size()) == sheet);
    EXPECT_LT(whole.size(), sheet.size() / 20) << "the doubled rows and tiles were not found";
    }
}

// Searching from the first byte of each pair finds what searching every
// position does on pixel-doubled indexed rows, in less work: no larger.
TEST(PixelArtDeflate, PairedSearchLosesNothingOnDoubledRows) {
    // Two rows of 300 doubled pixels: the second repeats the first's first
    // 129 pixels, then from its pixel 200 on (pixels 128 and 200 alike).
    // The match from its filter byte stops at 258 bytes, on the second
    // byte of pixel 128, whose search walks the chain of the first byte
    // just before it: that one is in the chain itself, and the walk must
    // go on past it. The sheet: paired search reaches twice as far back.
    Bytes pixels = randomBytes(300, 16);
    pixels[128] = pixels[200];
    std::vector<int> second;
    for (int x = 0; x < 129; ++x) second.push_back(pixels[static_cast<std::size_t>(x)]);
    for (int x = 201; x < 300; ++x) second.push_back(pixels[static_cast<std::size_t>(x)]);
    Bytes rows{0};
    for (const std::uint8_t v : pixels) rows.insert(rows.end(), {v, v});
    rows.push_back(0);
    for (const int v : second) rows.insert(rows.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)});
    std::size_t sheetRow = 0;
    const Bytes sheet = doubledIndexedRows(16, 512, sheetRow, 40);
    // Doubled pixels of four colours at random, every row twice: short
    // matches between literals, where the second byte of a literal pair
    // leaves out the chains its first byte found empty.
    Bytes fewColours;
    const Bytes noise = randomBytes(200 * 100, 17, 4);
    for (std::size_t y = 0; y < 200; ++y)
        for (int twice = 0; twice < 2; ++twice) {
            fewColours.push_back(0);
            for (std::size_t x = 0; x < 100; ++x) fewColours.insert(fewColours.end(), 2, noise[y * 100 + x]);
        }
    const struct {
        const char* name;
        const Bytes& input;
        std::size_t rowBytes;
    } cases[] = {{"two rows", rows, 601}, {"doubled sheet", sheet, sheetRow}, {"few colours", fewColours, 201}};
    PixelArtTuning everyPosition = kIndexed;
    everyPosition.pairedSearch = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelArtLayout layout{c.rowBytes, 1, c.input.size(), true};
        const Bytes paired = pixelArtCompress(c.input.data(), c.input.size(), layout, kIndexed);
        const Bytes unpaired = pixelArtCompress(c.input.data(), c.input.size(), layout, everyPosition);
        EXPECT_TRUE(inflateAll(paired, c.input.size()) == c.input);
        EXPECT_LE(paired.size(), unpaired.size());
    }
}

// A block whose literals and distance codes have Fibonacci frequencies,
// the deepest Huffman trees there are (24 and 20 levels before the limit).
TEST(PixelArtDeflate, BlockWithDeepestTreesInflates) {
    static const int kDistBase[20] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769};
    flate::SymbolBlock block;
    Bytes expected;
    std::uint32_t a = 1, b = 1;
    for (int k = 0; k < 24; ++k, b += a, a = b - a)
        for (std::uint32_t i = 0; i < a; ++i) {
            block.literal(static_cast<std::uint8_t>(k * 10));
            expected.push_back(static_cast<std::uint8_t>(k * 10));
        }
    a = b = 1;
    for (int code = 0; code < 20; ++code, b += a, a = b - a)
        for (std::uint32_t i = 0; i < a; ++i) {
            const int length = 3 + static_cast<int>(i % 256);
            block.match(length, kDistBase[code]);
            for (int j = 0; j < length; ++j) expected.push_back(expected[expected.size() - kDistBase[code]]);
        }
    Bytes stream;
    std::uint32_t bits = 0;
    int bitCount = 0;
    block.writeTo(stream, bits, bitCount, true);
    if (bitCount > 0) stream.push_back(static_cast<std::uint8_t>(bits));
    EXPECT_TRUE(inflateAll(stream, expected.size(), -15) == expected);
}

// The type of the first block of a zlib stream (1 fixed codes, 2 dynamic).
int firstBlockType(const Bytes& stream) { return stream.size() > 2 ? (stream[2] >> 1) & 3 : -1; }

// A block too small to pay for a code of its own goes out in the fixed
// code, whose literals 144 to 255 take nine bits and whose lengths 280 to
// 287 eight; a larger one keeps its own code.
TEST(PixelArtDeflate, SmallBlocksTakeTheFixedCode) {
    struct Case {
        std::string name;
        Bytes input;
        int type;
    };
    const Bytes skewed = randomBytes(20000, 12, 5);
    Bytes everyByte;
    for (int v = 0; v < 256; ++v) everyByte.push_back(static_cast<std::uint8_t>(v));
    Bytes longRepeats = everyByte;
    for (int k = 0; k < 3; ++k) longRepeats.insert(longRepeats.end(), everyByte.begin(), everyByte.end());
    longRepeats.insert(longRepeats.end(), 300, 0xF0);
    const Case cases[] = {
        {"one byte", {200}, 1},
        {"every byte once", everyByte, 1},
        {"every byte, repeated and a run", longRepeats, 1},
        {"20000 bytes of five values", skewed, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = pixelArtCompress(c.input.data(), c.input.size(), {c.input.size() + 1, 1, c.input.size()});
        EXPECT_EQ(firstBlockType(stream), c.type);
        EXPECT_TRUE(inflateAll(stream, c.input.size()) == c.input);
    }
    // Symbols at every edge of the fixed code's ranges, in one block.
    flate::SymbolBlock block;
    Bytes expected;
    for (int v : {0, 143, 144, 255, 7}) {
        block.literal(static_cast<std::uint8_t>(v));
        expected.push_back(static_cast<std::uint8_t>(v));
    }
    for (int length : {3, 114, 115, 226, 227, 257, 258}) {
        block.match(length, 1);
        expected.insert(expected.end(), static_cast<std::size_t>(length), expected.back());
    }
    block.match(5, 5 + 3 + 258);
    for (int j = 0; j < 5; ++j) expected.push_back(expected[expected.size() - (5 + 3 + 258)]);
    Bytes stream;
    std::uint32_t bits = 0;
    int bitCount = 0;
    block.writeTo(stream, bits, bitCount, true);
    if (bitCount > 0) stream.push_back(static_cast<std::uint8_t>(bits));
    EXPECT_EQ((stream[0] >> 1) & 3, 1);
    EXPECT_TRUE(inflateAll(stream, expected.size(), -15) == expected);
}

TEST(PixelArtDeflate, CodeLengthsAreLimitedAndComplete) {
    // Fibonacci frequencies make the deepest possible Huffman tree.
    std::vector<std::uint32_t> freq(40);
    freq[0] = freq[1] = 1;
    for (std::size_t i = 2; i < freq.size(); ++i) freq[i] = freq[i - 1] + freq[i - 2];
    freq[7] = 0;  // an unused symbol gets no code
    for (int maxBits : {7, 15}) {
        std::vector<std::uint8_t> lengths(freq.size());
        flate::huffmanLengths(freq.data(), static_cast<int>(freq.size()), maxBits, lengths.data());
        double kraft = 0;
        for (std::size_t i = 0; i < freq.size(); ++i) {
            if (freq[i] == 0) {
                EXPECT_EQ(lengths[i], 0) << i;
                continue;
            }
            EXPECT_GE(lengths[i], 1) << i;
            EXPECT_LE(lengths[i], maxBits) << i;
            kraft += 1.0 / static_cast<double>(1u << lengths[i]);
        }
        EXPECT_DOUBLE_EQ(kraft, 1.0) << "max " << maxBits;
        EXPECT_LE(lengths.back(), lengths[2]) << "the most frequent symbol has the shortest code";
    }
}

// The largest arguments it takes give complete codes; beyond them (more
// symbols than its tables hold, a limit past 15 bits or below 1, more symbols
// in use than codes of the limit can tell apart) it refuses before writing.
TEST(PixelArtDeflate, CodeLengthsTakeOnlyWhatTheirTablesHold) {
    struct Case {
        int n, maxBits, used;
        bool taken;
    };
    const Case cases[] = {
        {286, 15, 286, true}, {286, 9, 286, true}, {19, 7, 19, true}, {4, 2, 4, true}, {0, 1, 0, true},
        {287, 15, 287, false}, {600, 15, 600, false}, {-1, 15, 0, false}, {30, 16, 30, false},
        {30, 31, 30, false},   {30, 0, 30, false},    {5, 2, 5, false},   {286, 8, 257, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " symbols, " + std::to_string(c.maxBits) + " bits");
        // Frequencies 1, 2, 3, ... for the symbols in use, none for the rest.
        std::vector<std::uint32_t> freq(std::max(c.n, 0) + 64, 0);
        for (int i = 0; i < c.used; ++i) freq[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i + 1);
        std::vector<std::uint8_t> lengths(freq.size(), 0xAA);
        if (!c.taken) {
            EXPECT_THROW(flate::huffmanLengths(freq.data(), c.n, c.maxBits, lengths.data()), std::invalid_argument);
            EXPECT_EQ(lengths, std::vector<std::uint8_t>(freq.size(), 0xAA)) << "written before refusing";
            continue;
        }
        flate::huffmanLengths(freq.data(), c.n, c.maxBits, lengths.data());
        double kraft = 0;
        for (int i = 0; i < c.n; ++i) {
            EXPECT_LE(lengths[static_cast<std::size_t>(i)], c.maxBits) << i;
            if (lengths[static_cast<std::size_t>(i)] != 0) kraft += std::ldexp(1.0, -lengths[static_cast<std::size_t>(i)]);
        }
        if (c.used >= 2) {
            EXPECT_DOUBLE_EQ(kraft, 1.0);
        }
        EXPECT_EQ(lengths[static_cast<std::size_t>(c.n)], 0xAA) << "written past the symbols";
    }
}

// The hash tables pass from one stream to the next on a thread without
// being cleared: what an earlier stream left in them must change nothing,
// whether it was the same picture (every old entry a perfect match, were it
// taken), another, or a stream still open beside this one.
TEST(PixelArtDeflate, StreamsOnOneThreadAreThoseOfAFreshThread) {
    std::size_t rowBytes = 0;
    const Bytes sheet = doubledSheetRows(8, 120, rowBytes);
    const Bytes noise = randomBytes(50000, 12, 4);
    // The noise in paired rows: its columns count from its own first byte.
    const PixelArtLayout sheetLayout{rowBytes, 3, sheet.size()}, noiseLayout{97, 1, noise.size(), true};
    Bytes freshSheet, freshNoise;
    std::thread([&] {
        freshSheet = pixelArtCompress(sheet.data(), sheet.size(), sheetLayout);
        freshNoise = pixelArtCompress(noise.data(), noise.size(), noiseLayout, kIndexed);
    }).join();
    ASSERT_TRUE(inflateAll(freshSheet, sheet.size()) == sheet);
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(pixelArtCompress(sheet.data(), sheet.size(), sheetLayout) == freshSheet) << round;
        EXPECT_TRUE(pixelArtCompress(noise.data(), noise.size(), noiseLayout, kIndexed) == freshNoise) << round;
    }
    struct Collect : DeflateSink {
        Bytes out;
        void write(const std::uint8_t* d, std::size_t n) override { out.insert(out.end(), d, d + n); }
    } a, b;
    {
        PixelArtDeflate first(sheetLayout, a);
        PixelArtDeflate second(noiseLayout, b, kIndexed);
        for (std::size_t at = 0; at < std::max(sheet.size(), noise.size()); at += 1000) {
            if (at < sheet.size()) first.add(sheet.data() + at, std::min<std::size_t>(1000, sheet.size() - at));
            if (at < noise.size()) second.add(noise.data() + at, std::min<std::size_t>(1000, noise.size() - at));
        }
        first.finish();
        second.finish();
    }
    EXPECT_TRUE(a.out == freshSheet);
    EXPECT_TRUE(b.out == freshNoise);
}

// All 0xFF bytes make both sums grow fastest: lengths around the point where
// they are reduced show a sum that overflowed; ragged pieces show a block
// carried wrongly from one call to the next.
TEST(Adler32, MatchesZlibOnEveryLengthAndSplit) {
    const Bytes ones(70000, 0xFF);
    const Bytes random = randomBytes(70000, 11);
    for (const Bytes* data : {&ones, &random})
        for (std::size_t n : {0, 1, 15, 16, 17, 5535, 5536, 5537, 5552, 5553, 11072, 70000}) {
            const auto want = static_cast<std::uint32_t>(adler32(1, data->data(), static_cast<uInt>(n)));
            EXPECT_EQ(flate::adler32Update(1, data->data(), n), want) << n << " bytes";
            std::uint32_t pieces = 1;
            for (std::size_t at = 0, step = 1; at < n; at += step, step = step * 3 + 1)
                pieces = flate::adler32Update(pieces, data->data() + at, std::min(step, n - at));
            EXPECT_EQ(pieces, want) << n << " bytes in pieces";
        }
}

}  // namespace
}  // namespace chipshift
