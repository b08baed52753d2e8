#pragma once
// The adler32 checksum that ends a zlib stream, computed 16 bytes at a time
// in sums the compiler can keep in vector registers: the same value as
// zlib's adler32, in a fraction of its time per byte.

#include <cstddef>
#include <cstdint>

namespace chipshift::flate {

// The checksum of data following bytes whose checksum was adler (1 for the
// first byte).
std::uint32_t adler32Update(std::uint32_t adler, const std::uint8_t* data, std::size_t n);

}  // namespace chipshift::flate
