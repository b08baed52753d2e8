// The Windows bitmap reader: the file is read whole into memory, its headers
// are checked, its pixels decoded into locals, and only then does the image
// take them, so a failure leaves the image as it was.

#include "codec/BmpReader.h"

#include "codec/BmpFormat.h"
#include "codec/ImageError.h"
#include "codec/ImageFile.h"

#include <new>

namespace chipshift {

void readBmp(Image& image, const std::string& path, const ExpectedSize& expected) {
    const std::vector<std::uint8_t> bytes = readImageFile(path);
    readBmpBytes(image, bytes.data(), bytes.size(), path, expected);
}

void readBmpBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected) {
    try {
        bmp::Layout layout = bmp::parseHeaders(data, size, path);
        // A sheet of the wrong size is checked, not decoded: a run-length
        // bitmap of a few bytes may claim 4096 x 4096 pixels.
        if (isOtherSize(expected, layout.width, layout.height)) {
            bmp::checkPixels(layout, size, path);
            throw ImageOfOtherSize{layout.width, layout.height};
        }
        std::vector<std::uint32_t> pixels = bmp::decodePixels(layout, data, size, path);
        image.assign(layout.width, layout.height, layout.format, std::move(layout.palette), std::move(pixels));
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

}  // namespace chipshift
