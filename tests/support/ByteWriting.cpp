/*
 * Appends a PNG chunk: the big-endian length, then type and data, then zlib's CRC-32 over just
 * those bytes, counted from where the type began.
 */
#include "tests/support/ByteWriting.h"

#include <zlib.h>

namespace chipshift::test {

void putPngChunk(std::vector<std::uint8_t>& b, const char* type, const std::vector<std::uint8_t>& data) {
    putBe32(b, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    putBe32(b, static_cast<std::uint32_t>(crc32(0, b.data() + start, static_cast<uInt>(b.size() - start))));
}

}  // namespace chipshift::test
