// Every pixel format through its traits type, at widths on both sides of
// byte boundaries: packed rows against an independent bitmap packer and
// against the rows the PNG writer writes, colours there and back, the run-time
// dispatch, and the fill of a resize.

#include "codec/PngWriter.h"
#include "image/Image.h"
#include "image/PixelFormat.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/RawPng.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace chipshift {
namespace {

constexpr int kWidths[] = {1, 7, 8, 9, 15, 16, 17};

template <class T>
class EveryFormat : public ::testing::Test {};

using AllFormats =
    ::testing::Types<FormatTraits<PixelFormat::Indexed1>, FormatTraits<PixelFormat::Indexed4>,
                     FormatTraits<PixelFormat::Indexed8>, FormatTraits<PixelFormat::Rgb555>,
                     FormatTraits<PixelFormat::Rgb565>, FormatTraits<PixelFormat::Rgb24>,
                     FormatTraits<PixelFormat::Rgb32>>;

struct FormatName {
    template <class T>
    static std::string GetName(int) {
        switch (T::format) {
            case PixelFormat::Indexed1: return "Indexed1";
            case PixelFormat::Indexed4: return "Indexed4";
            case PixelFormat::Indexed8: return "Indexed8";
            case PixelFormat::Rgb555: return "Rgb555";
            case PixelFormat::Rgb565: return "Rgb565";
            case PixelFormat::Rgb24: return "Rgb24";
            case PixelFormat::Rgb32: return "Rgb32";
            case PixelFormat::None: break;
        }
        return "None";
    }
};

TYPED_TEST_SUITE(EveryFormat, AllFormats, FormatName);

// A row of mixed values that uses every bit of the format: all bits set at
// the start, none at the end, scattered patterns between.
template <class T>
std::vector<std::uint32_t> rowValues(int width, std::uint32_t seed = 1) {
    std::vector<std::uint32_t> v(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) v[x] = (std::uint32_t(x) * 0x9E3779B1u + seed * 0x7F4A7C15u) & T::allBits;
    v.front() = T::allBits;
    if (width > 1) v.back() = 0;
    return v;
}

// The bytes of a packed row, with the bits past the last pixel cleared.
std::vector<std::uint8_t> pixelBytes(std::vector<std::uint8_t> row, int width, int bitsPerPixel) {
    const std::size_t bits = static_cast<std::size_t>(width) * bitsPerPixel;
    row.resize((bits + 7) / 8);
    if (bits % 8 != 0) row.back() &= static_cast<std::uint8_t>(0xFF << (8 - bits % 8));
    return row;
}

TYPED_TEST(EveryFormat, RowsPackAsBitmapRowsAndBack) {
    using T = TypeParam;
    for (int w : kWidths) {
        SCOPED_TRACE(w);
        const std::vector<std::uint32_t> values = rowValues<T>(w);
        ASSERT_EQ(T::rowBytes(w), (static_cast<std::size_t>(w) * T::bitsPerPixel + 7) / 8);

        std::vector<std::uint8_t> packed(T::rowBytes(w) + 1, 0xA5);  // one guard byte
        T::packRow(values.data(), w, packed.data());
        EXPECT_EQ(packed.back(), 0xA5) << "written past the row";
        packed.pop_back();

        // The test's own bitmap packer sets every bit that holds no pixel:
        // the same pixel bits, and unpacking ignores the rest.
        const std::vector<std::uint8_t> bitmapRow = test::packRows(values, w, 1, T::bitsPerPixel, true);
        EXPECT_EQ(packed, pixelBytes(bitmapRow, w, T::bitsPerPixel));

        std::vector<std::uint32_t> back(static_cast<std::size_t>(w), 0xDEADBEEF);
        T::unpackRow(packed.data(), w, back.data());
        EXPECT_EQ(back, values);
        std::fill(back.begin(), back.end(), 0xDEADBEEF);
        T::unpackRow(bitmapRow.data(), w, back.data());
        EXPECT_EQ(back, values);
    }
}

TYPED_TEST(EveryFormat, PngRowsAreThePackedOrRgbRows) {
    using T = TypeParam;
    test::TempDir dir;
    const Palette palette = T::indexed ? test::rampPalette(T::maxPaletteEntries, 2) : Palette();
    for (int w : kWidths) {
        SCOPED_TRACE(w);
        const Image image = test::makeImage(w, 2, T::format, palette, [&](int x, int y) {
            return rowValues<T>(w, 1 + std::uint32_t(y))[static_cast<std::size_t>(x)];
        });
        const std::string path = dir / (std::to_string(w) + ".png");
        writePng(image, path);
        test::RawPng raw;
        test::readRaw(path, raw);
        ASSERT_EQ(raw.rows.size(), 2u);
        for (int y = 0; y < 2; ++y) {
            std::vector<std::uint8_t> want;
            if constexpr (T::indexed) {
                want.resize(T::rowBytes(w));
                T::packRow(image.row(y), w, want.data());
            } else {
                want.resize(3 * static_cast<std::size_t>(w));
                T::packRgbRow(image.row(y), w, want.data());
            }
            EXPECT_EQ(raw.rows[static_cast<std::size_t>(y)], want) << "row " << y;
        }
    }
}

TYPED_TEST(EveryFormat, ColoursRoundTripAndDispatchFindsTheFormat) {
    using T = TypeParam;
    EXPECT_EQ(visitFormat(T::format, []<class U>(U) { return U::format; }), T::format);
    EXPECT_EQ(traitsOf(T::format).bitsPerPixel, T::bitsPerPixel);

    if constexpr (T::indexed) {
        // One entry short of the format's maximum: the last index shows black.
        const Palette palette = test::rampPalette(T::maxPaletteEntries - 1, 3);
        for (std::uint32_t v = 0; v + 1 < std::uint32_t(T::maxPaletteEntries); ++v) {
            const Color c = T::colorOf(v, palette);
            EXPECT_EQ(c, palette.entries()[v]);
            EXPECT_EQ(T::valueOf(c, palette), v);
            EXPECT_EQ(colorOf(T::format, v, palette), c);
        }
        EXPECT_EQ(T::colorOf(T::allBits, palette), Color{});
    } else {
        // The bits that carry colour: not the sixteenth of 5-5-5, nor the
        // fourth byte of 32-bit.
        const std::uint32_t colourBits = T::format == PixelFormat::Rgb555 ? 0x7FFFu
                                       : T::format == PixelFormat::Rgb32  ? 0xFFFFFFu
                                                                          : T::allBits;
        const Palette unused = test::rampPalette(4);
        for (std::uint32_t v : rowValues<T>(4096, 5)) {
            const std::uint32_t value = v & colourBits;
            EXPECT_EQ(T::valueOf(T::colorOf(value)), value);
            EXPECT_EQ(T::colorOf(v), T::colorOf(value));
            EXPECT_EQ(T::colorOf(v, unused), T::colorOf(v));
            EXPECT_EQ(colorOf(T::format, v, unused), T::colorOf(v));
            EXPECT_EQ(colorOfDirect(T::format, v), T::colorOf(v));
        }
        for (Color c : {kWhite, Color{}, Color{0x84, 0x10, 0xC6}})
            EXPECT_EQ(T::colorOf(T::valueOf(c)), c);
        EXPECT_EQ(T::colorOf(T::allBits), kWhite);
    }
}

TYPED_TEST(EveryFormat, ResizeFillsWithEveryBitSetOrWithWhite) {
    using T = TypeParam;
    const Palette palette = T::indexed ? test::rampPalette(T::maxPaletteEntries - 1, 4) : Palette();
    for (int w : kWidths) {
        SCOPED_TRACE(w);
        for (bool surface : {false, true}) {
            Image image = test::makeImage(1, 1, T::format, palette, [](int, int) { return 0u; });
            if (surface) image.markSurface();
            image.setWidth(w);
            const std::uint32_t fill = surface ? T::valueOf(kWhite, palette) : T::allBits;
            for (int x = 1; x < w; ++x) {
                EXPECT_EQ(image.pixel(x, 0), fill) << x;
                if (surface && !T::indexed) {
                    EXPECT_EQ(image.colorAt(x, 0), kWhite) << x;
                }
            }
        }
        // Every bit set is every pixel bit of a packed row set.
        const std::vector<std::uint32_t> full(static_cast<std::size_t>(w), T::allBits);
        std::vector<std::uint8_t> packed(T::rowBytes(w));
        T::packRow(full.data(), w, packed.data());
        EXPECT_EQ(packed, pixelBytes(std::vector<std::uint8_t>(packed.size(), 0xFF), w, T::bitsPerPixel));
    }
}

}  // namespace
}  // namespace chipshift
