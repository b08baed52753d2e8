#pragma once
// The fields of files built by hand for the tests: little-endian ones for
// bitmaps, big-endian ones and whole chunks (with their CRC) for PNG files.

#include <cstdint>
#include <vector>

namespace chipshift::test {

inline void putLe16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void putLe32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    putLe16(b, v & 0xFFFF);
    putLe16(b, v >> 16);
}

inline void putBe32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

// A PNG chunk: length, type, data and the CRC of type and data.
void putPngChunk(std::vector<std::uint8_t>& b, const char* type, const std::vector<std::uint8_t>& data);

}  // namespace chipshift::test
