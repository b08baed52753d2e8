// The ".xyz" reader: the header is checked, the stream inflated into a
// buffer that can never grow beyond the expected size plus one byte, and only
// a stream that ends with exactly the expected size becomes the image.

#include "codec/XyzReader.h"

#include "codec/ImageError.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace chipshift {

namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kPaletteEntries = 256;
constexpr std::size_t kPaletteBytes = kPaletteEntries * 3;

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw ImageError("cannot read XYZ picture " + path + ": " + what);
}

std::uint32_t le16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }

// ---------------------------------------------------------------------------
// STAND-IN: a local whole-file read, to be replaced by the shared bounded
// whole-file read of the image workspace (codec/ImageFile.h) once that is in.
// Regular files only; the open does not block on a FIFO or device; a file
// larger than the cap is refused before anything is allocated for it.

// The largest legal file: the palette and the indices of the largest image
// stored without compression, plus generous room for the stream's framing.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{64} << 20;

class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string systemError(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::vector<std::uint8_t> readWholeFileLocal(const std::string& path) {
    OpenFile file(path);
    if (file.fd() < 0) throw ImageError(systemError("cannot open", path));
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) throw ImageError(systemError("cannot read", path));
    if (!S_ISREG(info.st_mode)) throw ImageError("cannot read " + path + ": not a regular file");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kMaxFileBytes) fail(path, "the file is too large (" + std::to_string(size) + " bytes)");

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ImageError(systemError("cannot read", path));
        if (n == 0) break;  // the file shrank meanwhile: decode what is there
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}
// --- end of STAND-IN ---------------------------------------------------------

// Ends the inflate state on every way out.
class Inflater {
public:
    explicit Inflater(const std::string& path) {
        const int ret = inflateInit(&stream_);
        if (ret == Z_MEM_ERROR) throw std::bad_alloc();
        if (ret != Z_OK) fail(path, "the decompressor could not be set up");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
};

// Inflates the stream in [data, data + size) into out, which holds exactly
// one byte more than expected: a stream that fills it says more than it
// should and is refused at that point, however much more it would give.
// Returns the number of bytes produced when the stream ended.
std::size_t inflateBounded(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out,
                           std::size_t expected, const std::string& path) {
    Inflater inflater(path);
    z_stream& z = inflater.stream();
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    std::size_t fed = 0;
    for (;;) {
        if (z.avail_in == 0 && fed < size) {
            const std::size_t chunk = std::min<std::size_t>(size - fed, UINT_MAX);
            z.next_in = const_cast<Bytef*>(data + fed);
            z.avail_in = static_cast<uInt>(chunk);
            fed += chunk;
        }
        const int ret = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = out.size() - z.avail_out;
        if (produced > expected)
            fail(path, "the picture data inflates to more than the " + std::to_string(expected) +
                           " bytes expected");
        if (ret == Z_STREAM_END) return produced;
        switch (ret) {
            case Z_OK:
                break;
            case Z_BUF_ERROR:  // no progress possible: the output has room, so the input ran out
                fail(path, "the compressed picture data is cut short");
            case Z_MEM_ERROR:
                throw std::bad_alloc();
            case Z_NEED_DICT:
                fail(path, "the compressed picture data is damaged (it asks for a preset dictionary)");
            default:
                fail(path, std::string("the compressed picture data is damaged (") +
                               (z.msg ? z.msg : "unknown error") + ")");
        }
        if (z.avail_in == 0 && fed == size) fail(path, "the compressed picture data is cut short");
    }
}

void decode(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path) {
    if (size < 4 || std::memcmp(data, "XYZ1", 4) != 0) fail(path, "the file does not begin with \"XYZ1\"");
    if (size < kHeaderBytes) fail(path, "header cut short");
    const int width = static_cast<int>(le16(data + 4));
    const int height = static_cast<int>(le16(data + 6));
    const std::string sizeText = std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0) fail(path, "invalid size " + sizeText);
    if (width > kMaxImageSide || height > kMaxImageSide)
        throw ImageTooLarge("cannot read XYZ picture " + path + ": size " + sizeText + " exceeds the limit of " +
                                std::to_string(kMaxImageSide) + " pixels a side",
                            width, height);

    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t expected = kPaletteBytes + pixelCount;
    std::vector<std::uint8_t> raw(expected + 1);
    const std::size_t produced =
        inflateBounded(data + kHeaderBytes, size - kHeaderBytes, raw, expected, path);
    if (produced < expected)
        fail(path, "the picture data inflates to " + std::to_string(produced) + " bytes instead of " +
                       std::to_string(expected));

    std::vector<Color> colours(kPaletteEntries);
    for (std::size_t i = 0; i < kPaletteEntries; ++i)
        colours[i] = Color{raw[i * 3], raw[i * 3 + 1], raw[i * 3 + 2]};
    const std::uint8_t* indices = raw.data() + kPaletteBytes;
    std::vector<std::uint32_t> pixels(indices, indices + pixelCount);
    image.assign(width, height, PixelFormat::Indexed8, Palette(std::move(colours)), std::move(pixels));
}

}  // namespace

void readXyz(Image& image, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readWholeFileLocal(path);
    } catch (const std::bad_alloc&) {
        fail(path, "out of memory");
    }
    readXyzBytes(image, bytes.data(), bytes.size(), path);
}

void readXyzBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path) {
    try {
        decode(image, data, size, path);
    } catch (const std::bad_alloc&) {
        fail(path, "out of memory");
    }
}

}  // namespace chipshift
