// The ".xyz" reader: the header is checked, the stream inflated into a
// buffer that can never grow beyond the picture's size plus one byte, nor
// beyond what the stream's bytes can inflate to, and only a stream that ends
// with exactly the picture's size becomes the image.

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

// Where inflated bytes go: a buffer that grows with them and is kept, or,
// when they are only counted, one small window used over and over.
class InflateTarget {
public:
    // Keeping: starts at what the stream's bytes can inflate to, when that
    // is less than the room allowed, so a few bytes claiming a large
    // picture take no memory for it. Counting: a window of kWindowBytes.
    InflateTarget(bool keep, std::size_t allowed, std::size_t compressedBytes) : keep_(keep), allowed_(allowed) {
        const std::size_t most = compressedBytes > (SIZE_MAX - 1) / kMaxInflateRatio
                                     ? SIZE_MAX - 1
                                     : compressedBytes * kMaxInflateRatio;
        buffer_.resize(keep ? std::min(allowed - 1, most) + 1 : std::min(allowed, kWindowBytes));
    }
    // Gives zlib room again once the last room is full: twice as much when
    // keeping, the window afresh when counting; never past allowed in all.
    void makeRoom(z_stream& z) {
        const std::size_t produced = this->produced(z);
        if (keep_) {
            buffer_.resize(std::min(allowed_, produced * 2));
            z.next_out = buffer_.data() + produced;
            z.avail_out = static_cast<uInt>(buffer_.size() - produced);
        } else {
            before_ = produced;
            z.next_out = buffer_.data();
            z.avail_out = static_cast<uInt>(std::min(buffer_.size(), allowed_ - produced));
        }
    }
    void start(z_stream& z) {
        z.next_out = buffer_.data();
        z.avail_out = static_cast<uInt>(buffer_.size());
    }
    std::size_t produced(const z_stream& z) const {
        return before_ + static_cast<std::size_t>(z.next_out - buffer_.data());
    }
    // The bytes kept (keeping only).
    std::vector<std::uint8_t>& kept() { return buffer_; }

private:
    static constexpr std::size_t kWindowBytes = 64u * 1024u;
    bool keep_;
    std::size_t allowed_;
    std::size_t before_ = 0;  // counted before the window in hand
    std::vector<std::uint8_t> buffer_;
};

// Inflates the stream in [data, data + size) into target, which takes
// exactly one byte more than expected: a stream that fills it says more
// than it should and is refused at that point, however much more it would
// give. Returns the number of bytes produced when the stream ended.
std::size_t inflateBounded(const std::uint8_t* data, std::size_t size, InflateTarget& target,
                           std::size_t expected, const std::string& path) {
    Inflater inflater(path);
    z_stream& z = inflater.stream();
    target.start(z);
    std::size_t fed = 0;
    for (;;) {
        stopReadingIfAsked();
        if (z.avail_in == 0 && fed < size) {
            const std::size_t piece = std::min(size - fed, kInputPiece);
            z.next_in = const_cast<Bytef*>(data + fed);
            z.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        // Full, yet not past expected: room up to expected + 1.
        if (z.avail_out == 0) target.makeRoom(z);
        const int ret = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = target.produced(z);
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

void decode(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
            const ExpectedSize& expected) {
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
    const std::size_t wanted = kPaletteBytes + pixelCount;
    // A sheet of the wrong size is inflated only to be checked.
    const bool otherSize = isOtherSize(expected, width, height);
    InflateTarget target(!otherSize, wanted + 1, size - kHeaderBytes);
    const std::size_t produced = inflateBounded(data + kHeaderBytes, size - kHeaderBytes, target, wanted, path);
    if (produced < wanted)
        throwImageError(ImageFault::XyzInflatesToLess, path, {std::to_string(produced), std::to_string(wanted)});
    if (otherSize) throw ImageOfOtherSize{width, height};

    const std::vector<std::uint8_t>& raw = target.kept();

    std::vector<Color> colours(kPaletteEntries);
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        colours[i] = Color{raw[i * 3], raw[i * 3 + 1], raw[i * 3 + 2]};
    const std::uint8_t* indices = raw.data() + kPaletteBytes;
    std::vector<std::uint32_t> pixels(indices, indices + pixelCount);
    image.assign(width, height, PixelFormat::Indexed8, Palette(std::move(colours)), std::move(pixels));
}

}  // namespace

void readXyz(Image& image, const std::string& path, const ExpectedSize& expected) {
    const std::vector<std::uint8_t> bytes = readImageFile(path);
    readXyzBytes(image, bytes.data(), bytes.size(), path, expected);
}

void readXyzBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected) {
    try {
        decode(image, data, size, path, expected);
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

}  // namespace chipshift
