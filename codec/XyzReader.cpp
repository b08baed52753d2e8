// The ".xyz" reader: the header is checked, the stream inflated into a
// buffer that can never grow beyond the expected size plus one byte, nor
// beyond what the stream's bytes can inflate to, and only a stream that ends
// with exactly the expected size becomes the image.

#include "codec/XyzReader.h"

#include "codec/ByteOrder.h"
#include "codec/ImageError.h"
#include "codec/ImageFile.h"
#include "codec/ReadingStop.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <vector>

namespace chipshift {

namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kPaletteEntries = 256;
constexpr std::size_t kPaletteBytes = kPaletteEntries * 3;

// Deflate never gives more than 1032 bytes for one compressed byte.
constexpr std::size_t kMaxInflateRatio = 1032;

// The compressed bytes handed to zlib at a time, between two looks at
// whether the read is still wanted.
constexpr std::size_t kInputPiece = 64u * 1024u;

// Ends the inflate state on every way out.
class Inflater {
public:
    explicit Inflater(const std::string& path) {
        const int ret = inflateInit(&stream_);
        if (ret == Z_MEM_ERROR) throw std::bad_alloc();
        if (ret != Z_OK) throwImageError(ImageFault::XyzNoDecompressor, path);
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
};

// Inflates the stream in [data, data + size) into out, which may grow to
// exactly one byte more than expected: a stream that fills it says more
// than it should and is refused at that point, however much more it would
// give. It starts at what the stream's bytes can inflate to, when that is
// less, so a few bytes claiming a large picture take no memory for it.
// Returns the number of bytes produced when the stream ended.
std::size_t inflateBounded(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out,
                           std::size_t expected, const std::string& path) {
    const std::size_t most = size > (SIZE_MAX - 1) / kMaxInflateRatio ? SIZE_MAX - 1 : size * kMaxInflateRatio;
    out.resize(std::min(expected, most) + 1);
    Inflater inflater(path);
    z_stream& z = inflater.stream();
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    std::size_t fed = 0;
    for (;;) {
        stopReadingIfAsked();
        if (z.avail_in == 0 && fed < size) {
            const std::size_t piece = std::min(size - fed, kInputPiece);
            z.next_in = const_cast<Bytef*>(data + fed);
            z.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        if (z.avail_out == 0) {  // full, yet not past expected: room up to expected + 1
            const std::size_t produced = out.size();
            out.resize(std::min(expected + 1, produced * 2));
            z.next_out = out.data() + produced;
            z.avail_out = static_cast<uInt>(out.size() - produced);
        }
        const int ret = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = static_cast<std::size_t>(z.next_out - out.data());
        if (produced > expected)
            throwImageError(ImageFault::XyzInflatesToMore, path, {std::to_string(expected)});
        if (ret == Z_STREAM_END) return produced;
        switch (ret) {
            case Z_OK:
                break;
            case Z_BUF_ERROR:  // no progress possible: the output has room, so the input ran out
                throwImageError(ImageFault::XyzCutShort, path);
            case Z_MEM_ERROR:
                throw std::bad_alloc();
            case Z_NEED_DICT:
                throwImageError(ImageFault::XyzPresetDictionary, path);
            default:
                throwImageError(ImageFault::XyzDamaged, path, {z.msg ? z.msg : "unknown error"});
        }
        if (z.avail_in == 0 && fed == size && z.avail_out != 0) throwImageError(ImageFault::XyzCutShort, path);
    }
}

void decode(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path) {
    if (size < 4 || std::memcmp(data, "XYZ1", 4) != 0) throwImageError(ImageFault::XyzNoSignature, path);
    if (size < kHeaderBytes) throwImageError(ImageFault::XyzHeaderCutShort, path);
    const int width = static_cast<int>(bytes::le16(data + 4));
    const int height = static_cast<int>(bytes::le16(data + 6));
    if (width == 0 || height == 0)
        throwImageError(ImageFault::XyzInvalidSize, path, {std::to_string(width), std::to_string(height)});
    if (width > kMaxImageSide || height > kMaxImageSide)
        throw ImageTooLarge(ImageFault::XyzTooLarge,
                            {path, std::to_string(width), std::to_string(height), std::to_string(kMaxImageSide)},
                            width, height);

    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t expected = kPaletteBytes + pixelCount;
    std::vector<std::uint8_t> raw;
    const std::size_t produced =
        inflateBounded(data + kHeaderBytes, size - kHeaderBytes, raw, expected, path);
    if (produced < expected)
        throwImageError(ImageFault::XyzInflatesToLess, path, {std::to_string(produced), std::to_string(expected)});

    std::vector<Color> colours(kPaletteEntries);
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        colours[i] = Color{raw[i * 3], raw[i * 3 + 1], raw[i * 3 + 2]};
    const std::uint8_t* indices = raw.data() + kPaletteBytes;
    std::vector<std::uint32_t> pixels(indices, indices + pixelCount);
    image.assign(width, height, PixelFormat::Indexed8, Palette(std::move(colours)), std::move(pixels));
}

}  // namespace

void readXyz(Image& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = readImageFile(path);
    readXyzBytes(image, bytes.data(), bytes.size(), path);
}

void readXyzBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path) {
    try {
        decode(image, data, size, path);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

}  // namespace chipshift
