#include "codec/PngReader.h"

#include "codec/ByteOrder.h"
#include "codec/ImageError.h"
#include "codec/ImageFile.h"
#include "codec/ReadingStop.h"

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

// Deflate never gives more than 1032 bytes for one compressed byte (a
// 258-byte match coded in two bits), so image data of n bytes can fill at
// most 1032 n bytes of rows.
constexpr std::uint64_t kMaxInflateRatio = 1032;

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
    std::uint64_t imageDataBytes = 0;  // the lengths of all IDAT chunks, from the scan
    bool keepAlways = false;           // keep the pixels whatever the data can fill
    ExpectedSize expected;             // the size a sheet must have, if any
    bool otherSize = false;            // the header gives another: the rows are checked, not kept
    bool skipAncillary = true;         // pass over the ancillary chunks unread
    bool tailCut = false;              // the read stopped there: the picture is whole
    bool tooLarge = false;             // a sound header over kMaxImageSide: no pixels read
    bool stopped = false;              // asked to stop (see ReadingStop.h)
    long rowReads = 0;                 // rows whose data libpng has inflated
    long lastRowRead = 0;              // how many it will inflate in all
    long rowsStored = 0;               // rows turned into pixels (or passed over)

    png_structp png = nullptr;
    png_infop info = nullptr;
    Stage stage = Stage::BeforeData;  // what was being read, for the message
    char error[160] = {};
    char warning[160] = {};  // libpng names the faulty IHDR field only in a warning

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::None;
    std::vector<Color> palette;
    // The whole picture, allocated only when the image data can fill it
    // (kept); otherwise the rows are decoded, to find the damage the file
    // must have, and dropped.
    bool kept = false;
    std::vector<std::uint32_t> pixels;
    std::vector<png_byte> row;            // one raw row, of the whole width or of a pass
    std::vector<std::uint32_t> passRow;   // its pixel values, for interlaced files
    int pass = 0, passY = 0;              // where the row in hand lies: its pass and row in it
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
    if (readingShouldStop()) {
        d.stopped = true;
        png_error(png, "the read was stopped");
    }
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

// Turns one raw row of count pixels (samples of 1 to 8 bits unpacked to a
// byte each, 16-bit samples big-endian) into pixel values: the index or grey
// sample, or 0xRRGGBB. Of a 16-bit sample only the high byte counts, never
// rounded; alpha is skipped.
void convertRow(const Decode& d, const png_byte* raw, int count, std::uint32_t* out) {
    // One sample of at most 8 bits a pixel: the row of an 8-bit indexed image.
    if (d.channels == 1 && d.bitDepth <= 8) {
        FormatTraits<PixelFormat::Indexed8>::unpackRow(raw, count, out);
        return;
    }
    const int step = d.bitDepth == 16 ? 2 : 1;
    const int stride = d.channels * step;
    const bool rgb = d.format == PixelFormat::Rgb24;
    for (int x = 0; x < count; ++x) {
        const png_byte* p = raw + static_cast<std::size_t>(x) * static_cast<std::size_t>(stride);
        out[x] = rgb ? FormatTraits<PixelFormat::Rgb24>::valueOf(Color{p[0], p[step], p[2 * step]}) : p[0];
    }
}

// The columns and rows of a pass; a file in order has one pass, the picture.
int passColumns(const Decode& d, int pass) {
    return d.interlaced ? static_cast<int>(PNG_PASS_COLS(static_cast<png_uint_32>(d.width), pass)) : d.width;
}
int passRows(const Decode& d, int pass) {
    return d.interlaced ? static_cast<int>(PNG_PASS_ROWS(static_cast<png_uint_32>(d.height), pass)) : d.height;
}
int passCount(const Decode& d) { return d.interlaced ? 7 : 1; }

// How many rows libpng inflates: the rows of every pass that has columns
// (libpng passes over the empty passes of a small interlaced picture).
long rowReadsOf(const Decode& d) {
    long reads = 0;
    for (int pass = 0; pass < passCount(d); ++pass)
        if (passColumns(d, pass) != 0) reads += passRows(d, pass);
    return reads;
}

// How many bytes the rows take in the compressed data, each behind its
// filter byte, as stored (before any transform).
std::uint64_t storedRowBytes(const Decode& d, int pixelBits) {
    std::uint64_t bytes = 0;
    for (int pass = 0; pass < passCount(d); ++pass) {
        const auto columns = static_cast<std::uint64_t>(passColumns(d, pass));
        if (columns == 0) continue;
        const std::uint64_t row = 1 + (columns * static_cast<std::uint64_t>(pixelBits) + 7) / 8;
        bytes += row * static_cast<std::uint64_t>(passRows(d, pass));
    }
    return bytes;
}

// Called by libpng for each row it has inflated, before the row is stored:
// after the last one, only the end of the file is left to read.
void onRowInflated(png_structp png, png_row_infop, png_bytep) {
    Decode& d = decodeOf(png);
    if (++d.rowReads == d.lastRowRead) d.readLimit = d.pos + kTailBytes;
}

// Turns the raw row in hand into pixels at its place in the picture: a row
// of a pass fills every eighth, fourth or second pixel of its image row.
void storeRow(Decode& d) {
    ++d.rowsStored;
    if (!d.kept) return;
    const auto width = static_cast<std::size_t>(d.width);
    if (!d.interlaced) {
        convertRow(d, d.row.data(), d.width, d.pixels.data() + width * static_cast<std::size_t>(d.passY));
        return;
    }
    const int columns = passColumns(d, d.pass);
    convertRow(d, d.row.data(), columns, d.passRow.data());
    const auto y = static_cast<std::size_t>(PNG_ROW_FROM_PASS_ROW(static_cast<png_uint_32>(d.passY), d.pass));
    std::uint32_t* line = d.pixels.data() + width * y;
    for (int x = 0; x < columns; ++x)
        line[PNG_COL_FROM_PASS_COL(static_cast<png_uint_32>(x), d.pass)] = d.passRow[static_cast<std::size_t>(x)];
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
        // Stopped in the end of the file: the last row was in d.row before
        // libpng went on to read the rest.
        if (d.rowsStored < d.lastRowRead) storeRow(d);
        return true;
    }

    png_set_read_fn(d.png, &d, readFromMemory);
    // libpng's own size limit is set to the largest size a PNG may have, so
    // that libpng checks the header in full and the size is judged here:
    // a sound header over our limit is an image too large, not damage.
    png_set_user_limits(d.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(d.png, kMaxChunkBytes);
    // No output uses text, colour-space, palette-suggestion, time or any
    // other ancillary chunk (tRNS, a few bytes, is read and never used):
    // each is skipped over as it comes, its checksum checked, and never
    // inflated or kept. A downloaded sheet may carry thousands of
    // compressed text chunks that would inflate to gigabytes. Only a file
    // that is damaged by one of them before its header leaves them to
    // libpng, which stops there with its own words.
    if (d.skipAncillary) png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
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
    d.otherSize = isOtherSize(d.expected, d.width, d.height);
    chooseFormat(d, colorType, bitDepth);

    // The only transform: samples below 8 bits, one to a byte. No gamma,
    // background, tRNS or sBIT handling is asked for, so samples arrive as
    // stored. The user transform changes nothing; it only counts the rows.
    // An interlaced file comes pass by pass, each row of a pass put in its
    // place here, so no raw copy of the whole picture is needed.
    const int storedPixelBits = bitDepth * png_get_channels(d.png, d.info);
    if (bitDepth < 8) png_set_packing(d.png);
    png_set_read_user_transform_fn(d.png, onRowInflated);
    png_read_update_info(d.png, d.info);
    d.rowBytes = png_get_rowbytes(d.png, d.info);
    d.channels = png_get_channels(d.png, d.info);
    d.bitDepth = bitDepth;
    d.interlaced = interlace != PNG_INTERLACE_NONE;
    d.lastRowRead = rowReadsOf(d);

    // The picture is allocated only when the image data can fill it: a few
    // bytes claiming 4096 x 4096 pixels must fail without first taking
    // 64 MB. Such a file cannot decode whole, so its rows are read only for
    // the damage libpng finds in them, with the same outcome. Nor is the
    // picture of a sheet of the wrong size kept: its rows are read only to
    // tell a sound file from a damaged one.
    d.kept = !d.otherSize &&
             (d.keepAlways || storedRowBytes(d, storedPixelBits) <= d.imageDataBytes * kMaxInflateRatio);
    if (d.kept) d.pixels.resize(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height));
    d.row.resize(d.rowBytes);
    if (d.interlaced) d.passRow.resize(static_cast<std::size_t>(d.width));

    // When the last row is in, libpng goes on to the end of the compressed
    // data at once, inside the same png_read_row: from there on the read is
    // bounded by kTailBytes. A CRC error or a damaged critical chunk in the
    // end of the file makes the file as bad as one before it.
    d.stage = Stage::ImageData;
    for (int pass = 0; pass < passCount(d); ++pass) {
        if (passColumns(d, pass) == 0) continue;
        for (int y = 0; y < passRows(d, pass); ++y) {
            d.pass = pass;
            d.passY = y;
            png_read_row(d.png, d.row.data(), nullptr);
            storeRow(d);
        }
    }
    d.stage = Stage::AfterData;
    png_read_end(d.png, nullptr);
    return true;
}

// What the chunks of a file say before libpng reads it.
struct ChunkScan {
    std::uint64_t imageDataBytes = 0;  // the lengths of all IDAT chunks
    // The first chunk libpng would act on before the header (IHDR) is one
    // of the ancillary chunks it knows: an error of a damaged file.
    bool knownChunkBeforeHeader = false;
};

bool isLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The ancillary chunks libpng reads itself, each of which refuses to come
// before the header.
bool isKnownAncillary(const char* type) {
    static constexpr const char* kKnown[] = {"bKGD", "cHRM", "eXIf", "gAMA", "hIST", "iCCP", "iTXt", "oFFs", "pCAL",
                                             "pHYs", "sBIT", "sCAL", "sPLT", "sRGB", "tEXt", "tIME", "tRNS", "zTXt"};
    for (const char* known : kKnown)
        if (std::memcmp(type, known, 4) == 0) return true;
    return false;
}

// Every chunk must fit in the file: libpng allocates a chunk's declared
// length before it reads the chunk, so a few bytes claiming a 2 GiB text
// chunk would otherwise allocate 2 GiB. Checked before libpng sees a byte.
ChunkScan scanChunks(const std::uint8_t* data, std::size_t size, const std::string& path) {
    ChunkScan scan;
    bool beforeHeader = true;  // only unknown ancillary chunks so far, which libpng passes over
    std::size_t at = 8;
    while (at + 8 <= size) {
        const std::uint32_t length = bytes::be32(data + at);
        const auto* type = data + at + 4;
        const char* name = reinterpret_cast<const char*>(type);
        if (length > 0x7FFFFFFFu || length > size - at - 8)
            throw ImageError(ImageFault::PngChunkTooLong, {path});
        if (beforeHeader) {
            scan.knownChunkBeforeHeader = isKnownAncillary(name);
            beforeHeader = !scan.knownChunkBeforeHeader && std::memcmp(name, "IHDR", 4) != 0 &&
                           isLetter(type[0]) && isLetter(type[1]) && isLetter(type[2]) && isLetter(type[3]) &&
                           (type[0] & 0x20) != 0;
        }
        if (std::memcmp(name, "IEND", 4) == 0) break;
        if (std::memcmp(name, "IDAT", 4) == 0) scan.imageDataBytes += length;
        at += std::size_t{12} + length;
    }
    return scan;
}

}  // namespace

void readPngBytes(Image& image, const std::uint8_t* data, std::size_t size, const std::string& path,
                  const ExpectedSize& expected) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        throw ImageError(ImageFault::PngNoSignature, {path});
    const ChunkScan scan = scanChunks(data, size, path);
    try {
        // A file whose picture was not kept can only end in an error; should
        // libpng ever take it whole, it is read again keeping the picture.
        for (const bool keepAlways : {false, true}) {
            Decode d;
            d.data = data;
            d.size = size;
            d.imageDataBytes = scan.imageDataBytes;
            d.skipAncillary = !scan.knownChunkBeforeHeader;
            d.keepAlways = keepAlways;
            d.expected = expected;
            if (!decode(d)) {
                if (d.stopped) throw ReadingStopped{};
                const std::string detail = d.error;
                if (detail == "Out of memory" || detail == "Insufficient memory") throw std::bad_alloc();
                throw damaged(d, path);
            }
            if (d.tooLarge)
                throw ImageTooLarge(ImageFault::PngTooLarge,
                                    {path, std::to_string(d.width), std::to_string(d.height),
                                     std::to_string(kMaxImageSide)},
                                    d.width, d.height);
            if (d.otherSize) throw ImageOfOtherSize{d.width, d.height};
            if (!d.kept) continue;
            image.assign(d.width, d.height, d.format, Palette(std::move(d.palette)), std::move(d.pixels));
            return;
        }
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

void readPng(Image& image, const std::string& path, const ExpectedSize& expected) {
    const std::vector<std::uint8_t> bytes = readImageFile(path);
    readPngBytes(image, bytes.data(), bytes.size(), path, expected);
}

}  // namespace chipshift
