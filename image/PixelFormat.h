#pragma once
// The pixel formats of the image model, each described in one place: the
// traits type FormatTraits<F> says how many bits a pixel has, whether it is an
// index into the palette, what the fill of a resize without a drawing surface
// is, which colour a pixel value shows and which value a colour gets, and how
// a row of pixels is packed into bytes. visitFormat turns a format known only
// at run time into its traits type.
//
// A pixel value is what Image stores for one pixel: the index for the indexed
// formats, the 16-bit value for 5-5-5 and 5-6-5, 0xRRGGBB for 24-bit, and
// 0xRRGGBB plus an unread fourth byte in bits 24-31 for 32-bit.

#include "image/Color.h"
#include "image/Palette.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace chipshift {

enum class PixelFormat {
    None,      // an empty image has no format yet
    Indexed1,
    Indexed4,
    Indexed8,
    Rgb555,    // 16-bit, the sixteenth bit is ignored
    Rgb565,    // 16-bit
    Rgb24,
    Rgb32,     // 24-bit colour plus a fourth byte that nothing reads
};

// Every traits type has:
//   format, bitsPerPixel, indexed, maxPaletteEntries (0 for direct colour),
//   allBits        the value with every bit set: the fill of a resize
//                  without a surface;
//   colorOf, valueOf   between pixel values and colours (the indexed formats
//                  take the palette; a colour becomes its nearest entry);
//   rowBytes, packRow, unpackRow   a row in the format's own packed bytes:
//                  the layout of a bitmap file's row without the padding to
//                  four bytes, and for the indexed formats a PNG row too.
//                  Packing never reads more than bitsPerPixel bits of a value.
// The direct-colour formats also have packRgbRow: red, green and blue bytes,
// the row of an 8-bit RGB PNG.
template <PixelFormat F>
struct FormatTraits;

namespace format_detail {

inline void putLe(std::uint8_t* p, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Indices of Bits bits, packed from the highest bit of each byte down.
template <PixelFormat F, int Bits>
struct IndexedFormat {
    static constexpr PixelFormat format = F;
    static constexpr int bitsPerPixel = Bits;
    static constexpr bool indexed = true;
    static constexpr int maxPaletteEntries = 1 << Bits;
    static constexpr std::uint32_t allBits = (1u << Bits) - 1;

    // An index beyond the palette shows black.
    static Color colorOf(std::uint32_t v, const Palette& palette) { return palette.colorAt(v); }
    static std::uint32_t valueOf(Color c, const Palette& palette) { return palette.nearest(c); }

    static constexpr std::size_t rowBytes(int width) {
        return (static_cast<std::size_t>(width) * Bits + 7) / 8;
    }

    // Bits of the last byte that hold no pixel are 0.
    static void packRow(const std::uint32_t* px, int width, std::uint8_t* out) {
        if constexpr (Bits == 8) {
            for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>(px[x]);
        } else {
            constexpr int perByte = 8 / Bits;
            std::memset(out, 0, rowBytes(width));
            for (int x = 0; x < width; ++x)
                out[x / perByte] |= static_cast<std::uint8_t>((px[x] & allBits) << (8 - Bits * (x % perByte + 1)));
        }
    }

    static void unpackRow(const std::uint8_t* in, int width, std::uint32_t* px) {
        if constexpr (Bits == 8) {
            for (int x = 0; x < width; ++x) px[x] = in[x];
        } else {
            constexpr int perByte = 8 / Bits;
            for (int x = 0; x < width; ++x)
                px[x] = (in[x / perByte] >> (8 - Bits * (x % perByte + 1))) & allBits;
        }
    }
};

// Direct colour: the value is the colour. Self supplies colorOf(v) and
// valueOf(c); the palette-taking forms let generic code treat every format
// alike.
template <class Self, PixelFormat F, int Bits>
struct DirectFormat {
    static constexpr PixelFormat format = F;
    static constexpr int bitsPerPixel = Bits;
    static constexpr bool indexed = false;
    static constexpr int maxPaletteEntries = 0;
    static constexpr std::uint32_t allBits = static_cast<std::uint32_t>((std::uint64_t{1} << Bits) - 1);

    static Color colorOf(std::uint32_t v, const Palette&) { return Self::colorOf(v); }
    static std::uint32_t valueOf(Color c, const Palette&) { return Self::valueOf(c); }

    static constexpr std::size_t rowBytes(int width) { return static_cast<std::size_t>(width) * (Bits / 8); }

    // Little-endian values: 0xRRGGBB comes out blue, green, red.
    static void packRow(const std::uint32_t* px, int width, std::uint8_t* out) {
        for (int x = 0; x < width; ++x) putLe(out + static_cast<std::size_t>(x) * (Bits / 8), px[x], Bits / 8);
    }

    static void unpackRow(const std::uint8_t* in, int width, std::uint32_t* px) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = in + static_cast<std::size_t>(x) * (Bits / 8);
            std::uint32_t v = 0;
            for (int k = Bits / 8 - 1; k >= 0; --k) v = v << 8 | p[k];
            px[x] = v;
        }
    }

    static void packRgbRow(const std::uint32_t* px, int width, std::uint8_t* out) {
        for (int x = 0; x < width; ++x) {
            const Color c = Self::colorOf(px[x]);
            out[3 * x] = c.r;
            out[3 * x + 1] = c.g;
            out[3 * x + 2] = c.b;
        }
    }
};

// 0xRRGGBB in the low three bytes; a colour's fourth byte is left 0.
template <PixelFormat F, int Bits>
struct TrueColour : DirectFormat<FormatTraits<F>, F, Bits> {
    using DirectFormat<FormatTraits<F>, F, Bits>::colorOf;
    using DirectFormat<FormatTraits<F>, F, Bits>::valueOf;
    static constexpr Color colorOf(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    static constexpr std::uint32_t valueOf(Color c) {
        return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    }

    // A template is unpacked at every load and every output packed once, so
    // these go a word at a time where the machine is little-endian: 24-bit
    // pixels read two from eight bytes (or one from four) with the next
    // pixel's bytes masked off, written as four bytes with the fourth
    // overwritten by the next pixel.
    // The last pixel of a row takes its own three bytes, never one past them.
    static void unpackRow(const std::uint8_t* in, int width, std::uint32_t* px) {
        if constexpr (std::endian::native != std::endian::little) {
            DirectFormat<FormatTraits<F>, F, Bits>::unpackRow(in, width, px);
        } else if constexpr (Bits == 32) {
            std::memcpy(px, in, static_cast<std::size_t>(width) * 4);
        } else {
            int x = 0;
            // Two pixels from eight bytes while a third pixel follows them.
            for (; x + 2 < width; x += 2) {
                std::uint64_t v;
                std::memcpy(&v, in + 3 * static_cast<std::size_t>(x), 8);
                px[x] = static_cast<std::uint32_t>(v) & 0xFFFFFFu;
                px[x + 1] = static_cast<std::uint32_t>(v >> 24) & 0xFFFFFFu;
            }
            for (; x + 1 < width; ++x) {
                std::uint32_t v;
                std::memcpy(&v, in + 3 * static_cast<std::size_t>(x), 4);
                px[x] = v & 0xFFFFFFu;
            }
            DirectFormat<FormatTraits<F>, F, Bits>::unpackRow(in + 3 * static_cast<std::size_t>(x), width - x, px + x);
        }
    }

    static void packRgbRow(const std::uint32_t* px, int width, std::uint8_t* out) {
        if constexpr (std::endian::native != std::endian::little) {
            DirectFormat<FormatTraits<F>, F, Bits>::packRgbRow(px, width, out);
        } else {
            int x = 0;
            for (; x + 1 < width; ++x) {
                // 0xRRGGBB becomes 0x00BBGGRR: red, green, blue in memory.
                const std::uint32_t v = __builtin_bswap32(px[x] << 8);
                std::memcpy(out + 3 * static_cast<std::size_t>(x), &v, 4);
            }
            DirectFormat<FormatTraits<F>, F, Bits>::packRgbRow(px + x, width - x, out + 3 * static_cast<std::size_t>(x));
        }
    }
};

}  // namespace format_detail

template <>
struct FormatTraits<PixelFormat::Indexed1> : format_detail::IndexedFormat<PixelFormat::Indexed1, 1> {};
template <>
struct FormatTraits<PixelFormat::Indexed4> : format_detail::IndexedFormat<PixelFormat::Indexed4, 4> {};
template <>
struct FormatTraits<PixelFormat::Indexed8> : format_detail::IndexedFormat<PixelFormat::Indexed8, 8> {};

// 16-bit formats keep the top bits of each channel and widen them back by
// repeating those bits, so full intensity stays full intensity.
template <>
struct FormatTraits<PixelFormat::Rgb555>
    : format_detail::DirectFormat<FormatTraits<PixelFormat::Rgb555>, PixelFormat::Rgb555, 16> {
    using DirectFormat::colorOf;
    using DirectFormat::valueOf;
    static constexpr Color colorOf(std::uint32_t v) {
        return {widen5((v >> 10) & 31), widen5((v >> 5) & 31), widen5(v & 31)};
    }
    static constexpr std::uint32_t valueOf(Color c) {
        return (std::uint32_t(c.r >> 3) << 10) | (std::uint32_t(c.g >> 3) << 5) | (c.b >> 3);
    }
};

template <>
struct FormatTraits<PixelFormat::Rgb565>
    : format_detail::DirectFormat<FormatTraits<PixelFormat::Rgb565>, PixelFormat::Rgb565, 16> {
    using DirectFormat::colorOf;
    using DirectFormat::valueOf;
    static constexpr Color colorOf(std::uint32_t v) {
        return {widen5((v >> 11) & 31), widen6((v >> 5) & 63), widen5(v & 31)};
    }
    static constexpr std::uint32_t valueOf(Color c) {
        return (std::uint32_t(c.r >> 3) << 11) | (std::uint32_t(c.g >> 2) << 5) | (c.b >> 3);
    }
};

template <>
struct FormatTraits<PixelFormat::Rgb24> : format_detail::TrueColour<PixelFormat::Rgb24, 24> {};
template <>
struct FormatTraits<PixelFormat::Rgb32> : format_detail::TrueColour<PixelFormat::Rgb32, 32> {};

// An image without a format has no pixels; everything about it is 0.
template <>
struct FormatTraits<PixelFormat::None> {
    static constexpr PixelFormat format = PixelFormat::None;
    static constexpr int bitsPerPixel = 0;
    static constexpr bool indexed = false;
    static constexpr int maxPaletteEntries = 0;
    static constexpr std::uint32_t allBits = 0;
    static constexpr Color colorOf(std::uint32_t) { return {}; }
    static constexpr std::uint32_t valueOf(Color) { return 0; }
    static Color colorOf(std::uint32_t, const Palette&) { return {}; }
    static std::uint32_t valueOf(Color, const Palette&) { return 0; }
    static constexpr std::size_t rowBytes(int) { return 0; }
    static void packRow(const std::uint32_t*, int, std::uint8_t*) {}
    static void unpackRow(const std::uint8_t*, int, std::uint32_t*) {}
    static void packRgbRow(const std::uint32_t*, int, std::uint8_t*) {}
};

// Calls f(FormatTraits<format>{}) and returns what it returns. A generic
// lambda reads the traits as its parameter's type:
//   visitFormat(f, []<class T>(T) { return T::bitsPerPixel; })
template <class Fn>
constexpr decltype(auto) visitFormat(PixelFormat format, Fn&& f) {
    switch (format) {
        case PixelFormat::Indexed1: return f(FormatTraits<PixelFormat::Indexed1>{});
        case PixelFormat::Indexed4: return f(FormatTraits<PixelFormat::Indexed4>{});
        case PixelFormat::Indexed8: return f(FormatTraits<PixelFormat::Indexed8>{});
        case PixelFormat::Rgb555: return f(FormatTraits<PixelFormat::Rgb555>{});
        case PixelFormat::Rgb565: return f(FormatTraits<PixelFormat::Rgb565>{});
        case PixelFormat::Rgb24: return f(FormatTraits<PixelFormat::Rgb24>{});
        case PixelFormat::Rgb32: return f(FormatTraits<PixelFormat::Rgb32>{});
        case PixelFormat::None: break;
    }
    return f(FormatTraits<PixelFormat::None>{});
}

// The numbers of a format known only at run time.
struct PixelFormatTraits {
    int bitsPerPixel;
    bool indexed;
    int maxPaletteEntries;   // 0 for the direct-colour formats
    std::uint32_t allBits;   // the value with every bit set: the fill of a resize without a surface
};

constexpr PixelFormatTraits traitsOf(PixelFormat f) {
    return visitFormat(f, []<class T>(T) {
        return PixelFormatTraits{T::bitsPerPixel, T::indexed, T::maxPaletteEntries, T::allBits};
    });
}

constexpr bool isIndexed(PixelFormat f) { return traitsOf(f).indexed; }

// The colour pixel value v shows in format f; only the indexed formats read
// the palette.
inline Color colorOf(PixelFormat f, std::uint32_t v, const Palette& palette) {
    return visitFormat(f, [&]<class T>(T) { return T::colorOf(v, palette); });
}

// The pixel value colour c gets in format f: the nearest palette entry in an
// indexed format.
inline std::uint32_t valueOf(PixelFormat f, Color c, const Palette& palette) {
    return visitFormat(f, [&]<class T>(T) { return T::valueOf(c, palette); });
}

// The colour of a direct-colour pixel value; indexed values need a palette
// and give black here.
constexpr Color colorOfDirect(PixelFormat f, std::uint32_t v) {
    return visitFormat(f, [v]<class T>(T) -> Color {
        if constexpr (T::indexed) return {};
        else return T::colorOf(v);
    });
}

// The pixel value of a colour in a direct-colour format; 0 for the indexed ones.
constexpr std::uint32_t directValueOf(PixelFormat f, Color c) {
    return visitFormat(f, [c]<class T>(T) -> std::uint32_t {
        if constexpr (T::indexed) return 0;
        else return T::valueOf(c);
    });
}

}  // namespace chipshift
