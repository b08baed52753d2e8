#include "codec/PngReader.h"

#include "codec/ByteOrder.h"
#include "codec/ImageError.h"
#include "codec/ImageFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace chipshift {

namespace {

// Text chunks and compressed profiles are the only chunks libpng allocates
// for; a sheet needs none of any size, so a damaged or hostile length never
// reaches the allocator.
constexpr png_alloc_size_t kMaxChunkBytes = 4u * 1024u * 1024u;

// How much more of the file is read once the last row's data is in: enough
// for the end of the compressed data, its checksum, the usual small chunks
// and IEND, where damage still makes the file damaged. Beyond it the rest is
// not read: compressed data that goes on after the rows would otherwise be
// inflated to the end, up to a thousand times its size, for nothing. At most
// about 1032 bytes come out of a compressed byte, so what is inflated after
// the rows (libpng may have 8 KiB of input in hand) stays below 80 MB.
constexpr std::size_t kTailBytes = 64u * 1024u;

// What libpng was reading when it failed: the header and the chunks before
// the image data, the image data, or the end of the file after it.
enum class Stage { BeforeData, ImageData, AfterData };

constexpr const char* kFileEndsEarly = "file ends early";

// Everything one decode touches. It lives in the caller's frame, outside the
// function that calls setjmp, so a longjmp out of libpng skips no C++
// destructor and leaves no object of that function in an undefined state.
struct Decode {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    std::size_t readLimit = SIZE_MAX;  // pos + kTailBytes once the last row's data is in
    bool tailCut = false;              // the read stopped there: the picture is whole
    bool tooLarge = false;             // a sound header over kMaxImageSide: no pixels read
    long rowReads = 0;                 // rows whose data libpng has inflated
    long lastRowRead = 0;              // how many it will inflate in all

    png_structp png = nullptr;
    png_infop info = nullptr;
    Stage stage = Stage::BeforeData;  // what was being read, for the message
    char error[160] = {};
    char warning[160] = {};  // libpng names the faulty IHDR field only in a warning

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::None;
    std::vector<Color> palette;
    std::vector<std::uint32_t> pixels;
    std::vector<png_byte> rows;  // the whole raw picture, for interlaced files only
    std::vector<png_byte> row;   // one raw row otherwise
    std::size_t rowBytes = 0;
    int channels = 0;
    int bitDepth = 0;
    bool interlaced = false;

    ~Decode() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

Decode& decodeOf(png_structp png) { return *static_cast<Decode*>(png_get_error_ptr(png)); }

// The error of a file libpng refused, from the stage and libpng's message
// (its own English words, passed on as they are).
ImageError damaged(const Decode& d, const std::string& path) {
    std::string detail = d.error;
    const bool beforeData = d.stage == Stage::BeforeData;
    if (detail == "Invalid IHDR data" && d.warning[0]) {
        if (beforeData) return ImageError(ImageFault::PngInvalidHeader, {path, d.warning});
        detail = std::string("invalid header: ") + d.warning;
    }
    if (detail == "IEND: out of place") {
        if (beforeData) return ImageError(ImageFault::PngNoImageData, {path});
        detail = "no image data";
    }
    const bool endsEarly = detail == kFileEndsEarly;
    switch (d.stage) {
        case Stage::BeforeData:
            return endsEarly ? ImageError(ImageFault::PngEndsEarly, {path})
                             : ImageError(ImageFault::PngDamaged, {path, detail});
        case Stage::ImageData:
            return endsEarly ? ImageError(ImageFault::PngDataEndsEarly, {path})
                             : ImageError(ImageFault::PngDataDamaged, {path, detail});
        case Stage::AfterData: break;
    }
    return endsEarly ? ImageError(ImageFault::PngEndsEarlyAfterData, {path})
                     : ImageError(ImageFault::PngDamagedAfterData, {path, detail});
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    Decode& d = decodeOf(png);
    std::snprintf(d.error, sizeof d.error, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

// Warnings are about ancillary chunks that play no part in the picture; the
// last one is kept, since it says which header field an IHDR error is about.
void onWarning(png_structp png, png_const_charp message) {
    Decode& d = decodeOf(png);
    std::snprintf(d.warning, sizeof d.warning, "%s", message ? message : "");
}

void readFromMemory(png_structp png, png_bytep out, std::size_t count) {
    Decode& d = *static_cast<Decode*>(png_get_io_ptr(png));
    if (count > d.readLimit - d.pos) {
        d.tailCut = true;
        png_error(png, "the rest of the file is not read");
    }
    if (count > d.size - d.pos) png_error(png, kFileEndsEarly);
    std::memcpy(out, d.data + d.pos, count);
    d.pos += count;
}

// The evenly spaced grey ramp of 2^bits entries, black first and white last.
std::vector<Color> greyRamp(int bits) {
    const int n = 1 << bits;
    std::vector<Color> ramp(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto g = static_cast<std::uint8_t>(i * 255 / (n - 1));
        ramp[static_cast<std::size_t>(i)] = {g, g, g};
    }
    return ramp;
}

// Picks the image's format and palette from the header. Grey of 16 bits and
// grey with alpha become 8-bit indexed on the 256-grey ramp.
void chooseFormat(Decode& d, int colorType, int bitDepth) {
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        d.format = bitDepth == 1 ? PixelFormat::Indexed1
                 : bitDepth <= 4 ? PixelFormat::Indexed4
                                 : PixelFormat::Indexed8;
        png_colorp entries = nullptr;
        int count = 0;
        if (png_get_PLTE(d.png, d.info, &entries, &count) == 0) count = 0;
        for (int i = 0; i < count; ++i) d.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
    } else if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        d.format = bitDepth == 1 ? PixelFormat::Indexed1 : PixelFormat::Indexed4;
        d.palette = greyRamp(bitDepth);
    } else if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        d.format = PixelFormat::Indexed8;
        d.palette = greyRamp(8);
    } else {
        d.format = PixelFormat::Rgb24;
    }
}

// Turns one raw row (samples of 1 to 8 bits unpacked to a byte each, 16-bit
// samples big-endian) into pixel values: the index or grey sample, or
// 0xRRGGBB. Of a 16-bit sample only the high byte counts, never rounded;
// alpha is skipped.
void convertRow(Decode& d, const png_byte* raw, std::uint32_t* out) {
    // One sample of at most 8 bits a pixel: the row of an 8-bit indexed image.
    if (d.channels == 1 && d.bitDepth <= 8) {
        FormatTraits<PixelFormat::Indexed8>::unpackRow(raw, d.width, out);
        return;
    }
    const int step = d.bitDepth == 16 ? 2 : 1;
    const int stride = d.channels * step;
    const bool rgb = d.format == PixelFormat::Rgb24;
    for (int x = 0; x < d.width; ++x) {
        const png_byte* p = raw + static_cast<std::size_t>(x) * static_cast<std::size_t>(stride);
        out[x] = rgb ? FormatTraits<PixelFormat::Rgb24>::valueOf(Color{p[0], p[step], p[2 * step]}) : p[0];
    }
}

// How many rows libpng inflates: with interlace handling it is called for
// every row in every pass, but reads data only for rows (and passes) that
// hold pixels.
long rowReadsOf(const Decode& d) {
    if (!d.interlaced) return d.height;
    const auto w = static_cast<png_uint_32>(d.width), h = static_cast<png_uint_32>(d.height);
    long reads = 0;
    for (int pass = 0; pass < 7; ++pass)
        if (PNG_PASS_COLS(w, pass) != 0) reads += static_cast<long>(PNG_PASS_ROWS(h, pass));
    return reads;
}

// Called by libpng for each row it has inflated, before the row is stored:
// after the last one, only the end of the file is left to read.
void onRowInflated(png_structp png, png_row_infop, png_bytep) {
    Decode& d = decodeOf(png);
    if (++d.rowReads == d.lastRowRead) d.readLimit = d.pos + kTailBytes;
}

// Turns the raw rows libpng has stored and not yet converted into pixels.
void convertRows(Decode& d) {
    const auto width = static_cast<std::size_t>(d.width);
    if (d.interlaced) {
        d.pixels.resize(width * static_cast<std::size_t>(d.height));
        for (int y = 0; y < d.height; ++y)
            convertRow(d, d.rows.data() + d.rowBytes * static_cast<std::size_t>(y), d.pixels.data() + width * y);
    } else {
        const std::size_t at = d.pixels.size();
        d.pixels.resize(at + width);
        convertRow(d, d.row.data(), d.pixels.data() + at);
    }
}

// Runs libpng over the bytes. Returns false when libpng reports an error,
// whose text is then in d.error. Only plain values live in this frame.
bool decode(Decode& d) {
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, onError, onWarning);
    if (!d.png) throw std::bad_alloc();
    d.info = png_create_info_struct(d.png);
    if (!d.info) throw std::bad_alloc();
    if (setjmp(png_jmpbuf(d.png))) {
        if (!d.tailCut) return false;
        // Stopped in the end of the file: the last row was stored, in
        // d.rows or d.row, before libpng went on to read the rest.
        const std::size_t all = static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height);
        if (d.pixels.size() < all) convertRows(d);
        return true;
    }

    png_set_read_fn(d.png, &d, readFromMemory);
    // libpng's own size limit is set to the largest size a PNG may have, so
    // that libpng checks the header in full and the size is judged here:
    // a sound header over our limit is an image too large, not damage.
    png_set_user_limits(d.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(d.png, kMaxChunkBytes);
    // An index beyond the PLTE is kept as it stands (it shows black); it is
    // no reason to refuse the picture.
    png_set_check_for_invalid_index(d.png, 0);

    d.stage = Stage::BeforeData;
    png_read_info(d.png, d.info);
    png_uint_32 w = 0, h = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(d.png, d.info, &w, &h, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    if (w == 0 || h == 0) png_error(d.png, "image size out of range");
    d.width = static_cast<int>(w);
    d.height = static_cast<int>(h);
    if (w > png_uint_32(kMaxImageSide) || h > png_uint_32(kMaxImageSide)) {
        d.tooLarge = true;  // the header and the chunks before the image data are sound
        return true;
    }
    chooseFormat(d, colorType, bitDepth);

    // The only transform: samples below 8 bits, one to a byte. No gamma,
    // background, tRNS or sBIT handling is asked for, so samples arrive as
    // stored. The user transform changes nothing; it only counts the rows.
    if (bitDepth < 8) png_set_packing(d.png);
    const int passes = png_set_interlace_handling(d.png);
    png_set_read_user_transform_fn(d.png, onRowInflated);
    png_read_update_info(d.png, d.info);
    d.rowBytes = png_get_rowbytes(d.png, d.info);
    d.channels = png_get_channels(d.png, d.info);
    d.bitDepth = bitDepth;
    d.interlaced = passes > 1;
    d.lastRowRead = rowReadsOf(d);

    // When the last row is in, libpng goes on to the end of the compressed
    // data at once, inside the same png_read_row: from there on the read is
    // bounded by kTailBytes. A CRC error or a damaged critical chunk in the
    // end of the file makes the file as bad as one before it.
    d.stage = Stage::ImageData;
    d.pixels.reserve(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height));
    if (d.interlaced) {
        d.rows.resize(d.rowBytes * static_cast<std::size_t>(d.height));
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < d.height; ++y)
                png_read_row(d.png, d.rows.data() + d.rowBytes * static_cast<std::size_t>(y), nullptr);
        convertRows(d);
    } else {
        // Row by row, so memory grows only with data that really decodes.
        d.row.resize(d.rowBytes);
        for (int y = 0; y < d.height; ++y) {
            png_read_row(d.png, d.row.data(), nullptr);
            convertRows(d);
        }
    }
    d.stage = Stage::AfterData;
    png_read_end(d.png, nullptr);
    return true;
}

// Every chunk must fit in the file: libpng allocates a chunk's declared
// length before it reads the chunk, so a few bytes claiming a 2 GiB text
// chunk would otherwise allocate 2 GiB. Checked before libpng sees a byte.
void checkChunkLengths(const std::uint8_t* data, std::size_t size, const std::string& path) {
    std::size_t at = 8;
    while (at + 8 <= size) {
        const std::uint32_t length = bytes::be32(data + at);
        const std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
        if (length > 0x7FFFFFFFu || length > size - at - 8)
            throw ImageError(ImageFault::PngChunkTooLong, {path});
        if (type == "IEND") return;
        at += std::size_t{12} + length;
    }
}

}  // namespace

void readPngBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        throw ImageError(ImageFault::PngNoSignature, {path});
    checkChunkLengths(data, size, path);
    try {
        Decode d;
        d.data = data;
        d.size = size;
        if (!decode(d)) {
            const std::string detail = d.error;
            if (detail == "Out of memory" || detail == "Insufficient memory") throw std::bad_alloc();
            throw damaged(d, path);
        }
        if (d.tooLarge)
            throw ImageTooLarge(ImageFault::PngTooLarge,
                                {path, std::to_string(d.width), std::to_string(d.height),
                                 std::to_string(kMaxImageSide)},
                                d.width, d.height);
        image.assign(d.width, d.height, d.format, Palette(std::move(d.palette)), std::move(d.pixels));
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

void readPng(Image& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = readImageFile(path);
    readPngBytes(image, bytes.data(), bytes.size(), path);
}

}  // namespace chipshift
