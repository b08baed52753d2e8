// The Windows bitmap reader: the file is read whole into memory, its headers
// are checked, its pixels decoded into locals, and only then does the image
// take them, so a failure leaves the image as it was.

#include "codec/BmpReader.h"

#include "codec/BmpFormat.h"
#include "codec/ImageError.h"
#include "codec/ImageFile.h"

#include <new>
#include <vector>

namespace chipshift {

namespace {

// The largest file buffer kept for the next read on the same thread. A
// template (a few hundred KB at most) is read at every load; a larger file's
// memory is given back at once.
constexpr std::size_t kKeptBufferBytes = 1 << 20;

// The thread's file buffer, emptied of a large file on every way out.
class ReadBuffer {
public:
    ReadBuffer() = default;
    ~ReadBuffer() {
        if (bytes().capacity() > kKeptBufferBytes) std::vector<std::uint8_t>().swap(bytes());
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;
    std::vector<std::uint8_t>& bytes() {
        thread_local std::vector<std::uint8_t> kept;
        return kept;
    }
};

bool readBmpFile(Image& image, const std::string& path, const ExpectedSize& expected, UsedCorner used,
                 bool absentIsNothing) {
    ReadBuffer buffer;
    std::vector<std::uint8_t>& bytes = buffer.bytes();
    if (!readImageFileIfPresent(path, bytes, absentIsNothing)) return false;
    readBmpBytes(image, bytes.data(), bytes.size(), path, expected, used);
    return true;
}

}  // namespace

void readBmp(Image& image, const std::string& path, const ExpectedSize& expected) {
    readBmpFile(image, path, expected, {}, false);
}

void readBmp(Image& image, const std::string& path, UsedCorner used) { readBmpFile(image, path, {}, used, false); }

bool readBmpIfPresent(Image& image, const std::string& path, UsedCorner used) {
    return readBmpFile(image, path, {}, used, true);
}

void readBmpBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected, UsedCorner used) {
    try {
        bmp::Layout layout = bmp::parseHeaders(data, size, path);
        // A sheet of the wrong size is checked, not decoded: a run-length
        // bitmap of a few bytes may claim 4096 x 4096 pixels.
        if (isOtherSize(expected, layout.width, layout.height)) {
            bmp::checkPixels(layout, size, path);
            throw ImageOfOtherSize{layout.width, layout.height};
        }
        bmp::decodeInto(image, std::move(layout), data, size, path, used);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

}  // namespace chipshift
