/*
 * Sends a PNG's signature and chunks to the stream through put, which turns any short write into
 * an ImageError naming the path; each chunk is its big-endian length, type, data and a CRC.
 */
#include "codec/PngChunkWriter.h"

#include "codec/ByteOrder.h"
#include "codec/ImageError.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace chipshift {

void PngChunkWriter::put(const void* bytes, std::size_t n) {
    // Cleared first, so a short write that sets no errno reports EIO rather than an older error.
    errno = 0;
    if (n != 0 && std::fwrite(bytes, 1, n, file_) != n) {
        const int error = errno ? errno : EIO;
        throw ImageError(ImageFault::CannotWrite, {path_, std::strerror(error)});
    }
}

void PngChunkWriter::signature() {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put(kSignature, sizeof kSignature);
}

void PngChunkWriter::chunk(const char* type, const std::uint8_t* data, std::size_t n) {
    std::uint8_t head[8];
    bytes::putBe32(static_cast<std::uint32_t>(n), head);
    std::memcpy(head + 4, type, 4);
    // The CRC covers the type and data but not the length.
    uLong crc = crc32(0, head + 4, 4);
    // Skipped for an empty chunk such as IEND, whose data may be null.
    if (n != 0) crc = crc32(crc, data, static_cast<uInt>(n));
    std::uint8_t tail[4];
    bytes::putBe32(static_cast<std::uint32_t>(crc), tail);
    put(head, sizeof head);
    put(data, n);
    put(tail, sizeof tail);
}

}  // namespace chipshift
