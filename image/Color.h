#pragma once
// A colour of 8 bits per channel. What a colour is in each pixel format is
// the format's business (image/PixelFormat.h).

#include <cstdint>

namespace chipshift {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255};

// Widens a 5- or 6-bit channel to 8 bits by repeating its top bits,
// so that full intensity stays full intensity (31 -> 255, 63 -> 255).
constexpr std::uint8_t widen5(std::uint32_t v) { return static_cast<std::uint8_t>(v * 8 + v / 4); }
constexpr std::uint8_t widen6(std::uint32_t v) { return static_cast<std::uint8_t>(v * 4 + v / 16); }

}  // namespace chipshift
