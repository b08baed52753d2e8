#pragma once
// How the PNG writer compresses: the rule that picks each row's filter and
// the depth of the own encoder's hash chains, kept in this one place so that
// they can be tuned without touching the writer itself. They change only the
// size of the files and the time taken to write them, never the pixels, bit
// depth, colour type or palette. bench/README.md has the measurements behind
// these values; the benchmark also keeps the comparison with zlib.

#include "deflate/PixelArtDeflate.h"

namespace chipshift {

enum class RowFilterRule {
    // Every row unfiltered.
    None,
    // A row equal to the one above it is written with filter Up, which makes
    // it all zeros; every other row unfiltered. The outputs are enlarged by
    // pixel doubling, so every second row repeats the one above exactly, and
    // an unfiltered row keeps the exact repeats of tiles and flat runs that
    // deflate finds best.
    UpForRepeatedRows,
};

// How the rows of one kind of image are written.
struct PngRowSettings {
    RowFilterRule rows;
    // The own encoder (deflate/PixelArtDeflate.h) tries the distances where
    // pixel-doubled rows repeat, then chains of earlier positions that share
    // eight bytes and four. It is both faster and smaller than zlib at any
    // tuning on pixel-doubled sheets, direct-colour and indexed alike.
    PixelArtTuning search;
};

struct PngWriteSettings {
    // Direct-colour rows search deeper: three bytes a pixel make the far
    // repeats of tiles worth more, and the files come out smaller than a
    // careful optimiser's while the encoder stays more than twice as fast
    // as libpng's defaults. Repeated rows go out as zeros (filter Up).
    PngRowSettings direct;
    // Indexed rows are a third as long and libpng is three times faster on
    // them, so a deeper search costs more time than it saves bytes. Every
    // row is unfiltered: a repeated row then continues the matches of the
    // row above it into earlier tiles and frames, where a row of zeros
    // stops them (smaller on both programs' sheets taken together). Their
    // pixels are whole bytes, doubled: only the first byte of each pair
    // enters the chains, which halves the work of keeping them and lets the
    // repeated rows stay in (far repeats start there), and the long chain
    // is keyed on 20 bytes, since 8 (four pixels) recur everywhere.
    PngRowSettings indexed;
};

constexpr PngWriteSettings kPngWriteSettings{
    {RowFilterRule::UpForRepeatedRows, {96, 16}},
    {RowFilterRule::None, {64, 32, false, 20, true}},
};

}  // namespace chipshift
