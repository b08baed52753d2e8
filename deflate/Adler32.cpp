#include "deflate/Adler32.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chipshift::flate {

namespace {
constexpr std::uint32_t kBase = 65521;
// The most bytes after which both sums still fit 32 bits before the modulo
// (zlib's NMAX, 5552, rounded down to whole blocks of 16).
constexpr std::size_t kMostBeforeModulo = 5536;
constexpr std::size_t kBlock = 16;

#if defined(__SSE2__)
std::uint32_t sumOfLanes(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// Adds to a and b the whole blocks of data (count a multiple of 16). Byte
// j of block t of T adds (16 (T - 1 - t) + 16 - j) times to b: the first
// part is the sum of the bytes before each block, summed over the blocks,
// the second a weighted sum within each block.
void addBlocks(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* data, std::size_t count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i sum = zero, sumsBefore = zero, weighted = zero;
    for (std::size_t i = 0; i < count; i += kBlock) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        sumsBefore = _mm_add_epi32(sumsBefore, sum);
        sum = _mm_add_epi32(sum, _mm_sad_epu8(x, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(x, zero), weightsLow));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), weightsHigh));
    }
    // Unsigned arithmetic wraps, and the true value of b fits 32 bits.
    b += static_cast<std::uint32_t>(count) * a + static_cast<std::uint32_t>(kBlock) * sumOfLanes(sumsBefore) +
         sumOfLanes(weighted);
    a += sumOfLanes(sum);
}
#else
void addBlocks(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        a += data[i];
        b += a;
    }
}
#endif

}  // namespace

std::uint32_t adler32Update(std::uint32_t adler, const std::uint8_t* data, std::size_t n) {
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    while (n != 0) {
        const std::size_t take = std::min(n, kMostBeforeModulo);
        const std::size_t whole = take - take % kBlock;
        addBlocks(a, b, data, whole);
        for (std::size_t i = whole; i < take; ++i) {
            a += data[i];
            b += a;
        }
        a %= kBase;
        b %= kBase;
        data += take;
        n -= take;
    }
    return b << 16 | a;
}

}  // namespace chipshift::flate
