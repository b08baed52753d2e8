// The limits of reading an image or the template: files that are no regular
// files, files too large for any image, running out of memory, and hostile
// data that would make a reader hang or work without bound. What could hang
// runs in a child process under a generous deadline.

#include "codec/BmpReader.h"
#include "codec/FormatRegistry.h"
#include "codec/ImageError.h"
#include "codec/PngReader.h"
#include "codec/PngWriter.h"
#include "codec/Template.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/ByteWriting.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <new>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// ---- a limit on single allocations, for this test program only ----
//
// While set, any one allocation larger than the limit fails with
// std::bad_alloc: the tests see whether a reader allocates a huge block and
// what a reader does when memory runs out, without exhausting the machine.
namespace {
std::atomic<std::size_t> gAllocationLimit{SIZE_MAX};

void* allocate(std::size_t n) {
    if (n > gAllocationLimit.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace chipshift {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::putBe32;
using test::putPngChunk;
using test::TempDir;

// ---- running what might hang in a child, under a deadline ----

// What an action did: "ok", "ImageError: MESSAGE", "ImageTooLarge W x H:
// MESSAGE", "ImageOfOtherSize W x H" or "other: MESSAGE".
std::string outcomeOf(const std::function<void()>& action) {
    try {
        action();
        return "ok";
    } catch (const ImageTooLarge& e) {
        return "ImageTooLarge " + std::to_string(e.width()) + " x " + std::to_string(e.height()) + ": " + e.what();
    } catch (const ImageOfOtherSize& other) {
        return "ImageOfOtherSize " + std::to_string(other.width) + " x " + std::to_string(other.height);
    } catch (const ImageError& e) {
        return std::string("ImageError: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
}

// Runs action in a child process and gives its outcome, or nothing when it
// did not finish within the deadline (the child is then killed). The
// deadlines are generous: they only tell a hang from an answer.
std::optional<std::string> outcomeWithin(int seconds, const std::function<void()>& action) {
    int fds[2];
    if (::pipe(fds) != 0) return "other: pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const std::string outcome = outcomeOf(action);
        for (std::size_t done = 0; done < outcome.size();) {
            const ssize_t n = ::write(fds[1], outcome.data() + done, outcome.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string outcome;
    bool finished = false;
    pollfd p{fds[0], POLLIN, 0};
    for (int waited = 0; waited < seconds * 10;) {
        const int ready = ::poll(&p, 1, 100);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            ++waited;
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            finished = true;
            break;
        }
        outcome.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (!finished) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!finished) return std::nullopt;
    if (outcome.empty()) return "other: the child died (status " + std::to_string(status) + ")";
    return outcome;
}

void expectImageErrorNaming(const std::optional<std::string>& outcome, const std::string& path,
                            const std::string& hint) {
    ASSERT_TRUE(outcome.has_value()) << "no answer within the deadline";
    EXPECT_EQ(outcome->rfind("ImageError: ", 0), 0u) << *outcome;
    EXPECT_NE(outcome->find(path), std::string::npos) << *outcome;
    EXPECT_NE(outcome->find(hint), std::string::npos) << *outcome;
}

// The highest resident memory of this process so far, in KiB. In a child
// just forked it starts at what the child holds at that moment.
long peakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs read and gives its own outcome, unless the process's peak resident
// memory rose by more than limitMiB meanwhile: then it throws saying so.
// Meant for a child process (outcomeWithin), whose peak starts afresh.
void withinMemory(long limitMiB, const std::function<void()>& read) {
    const long before = peakResidentKiB();
    std::exception_ptr failure;
    try {
        read();
    } catch (...) {
        failure = std::current_exception();
    }
    const long rose = peakResidentKiB() - before;
    if (rose > limitMiB * 1024)
        throw std::runtime_error("peak memory rose by " + std::to_string(rose / 1024) + " MiB");
    if (failure) std::rethrow_exception(failure);
}

// ---- PNG files built by hand ----

// A grey 8-bit PNG of the given size whose one IDAT holds zlibData.
Bytes greyPng(std::uint32_t width, std::uint32_t height, const Bytes& zlibData, bool interlaced = false) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    putBe32(ihdr, width);
    putBe32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
    putPngChunk(b, "IHDR", ihdr);
    putPngChunk(b, "IDAT", zlibData);
    putPngChunk(b, "IEND", {});
    return b;
}

// Deflates input into out, flushing fully (a self-contained, byte-aligned
// piece), or finishing the stream.
void deflateInto(z_stream& z, const Bytes& input, int flush, Bytes& out) {
    z.next_in = const_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(input.size());
    Bytef buffer[65536];
    do {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        deflate(&z, flush);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
}

// The rows 10 20 30 40 and 50 60 70 80 as stored, each behind its filter
// byte: in order, or in the passes of an interlaced file (of a 4 x 2
// picture, pixel (0, 0), then (2, 0), then (1, 0) and (3, 0), then row 1).
const Bytes kFourByTwo{0, 10, 20, 30, 40, 0, 50, 60, 70, 80};
const Bytes kFourByTwoInterlaced{0, 10, 0, 30, 0, 20, 40, 0, 50, 60, 70, 80};

// That 4 x 2 grey picture whose compressed data goes on after its rows
// with 16 GiB of zeros: 16 MB of compressed pieces of 1 MiB of zeros each.
Bytes pngWithTrailingCompressedData(bool interlaced) {
    z_stream z{};
    deflateInit(&z, 9);
    Bytes stream;
    deflateInto(z, interlaced ? kFourByTwoInterlaced : kFourByTwo, Z_FULL_FLUSH, stream);
    Bytes piece;
    deflateInto(z, Bytes(std::size_t{1} << 20, 0), Z_FULL_FLUSH, piece);
    stream.reserve(stream.size() + piece.size() * 16384 + 64);
    for (int i = 0; i < 16384; ++i) stream.insert(stream.end(), piece.begin(), piece.end());
    deflateInto(z, {}, Z_FINISH, stream);  // its checksum counts one piece only: no matter, never reached
    deflateEnd(&z);
    return greyPng(4, 2, stream, interlaced);
}

// The 4 x 2 grey picture above with compressed text chunks before its image
// data and after it, zTXt and iTXt in turn, each inflating to 2 MB: hundreds
// of megabytes for a few hundred KB of file.
Bytes pngWithCompressedText(int before, int after) {
    const Bytes text = test::zlibOf(Bytes(std::size_t{2} << 20, 'a'));
    const auto textChunk = [&](int i) {
        Bytes data{'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
        if (i % 2 == 0) {
            data.push_back(0);  // zTXt: compression method, then the text
        } else {
            data.insert(data.end(), {1, 0, 0, 0});  // iTXt: compressed, method, no language, no translated key
        }
        data.insert(data.end(), text.begin(), text.end());
        return std::pair<const char*, Bytes>(i % 2 == 0 ? "zTXt" : "iTXt", data);
    };
    uLongf size = compressBound(static_cast<uLong>(kFourByTwo.size()));
    Bytes rows(size);
    compress(rows.data(), &size, kFourByTwo.data(), static_cast<uLong>(kFourByTwo.size()));
    rows.resize(size);
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putPngChunk(b, "IHDR", {0, 0, 0, 4, 0, 0, 0, 2, 8, 0, 0, 0, 0});
    for (int i = 0; i < before; ++i) {
        const auto [type, data] = textChunk(i);
        putPngChunk(b, type, data);
    }
    putPngChunk(b, "IDAT", rows);
    for (int i = 0; i < after; ++i) {
        const auto [type, data] = textChunk(i);
        putPngChunk(b, type, data);
    }
    putPngChunk(b, "IEND", {});
    return b;
}

// A header of a width x height picture with image data of a few bytes: an
// interlaced 4096 x 4096 16-bit RGBA one is a PNG of 68 bytes.
Bytes pngOfFewBytes(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colorType,
                    bool interlaced) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    putBe32(ihdr, width);
    putBe32(ihdr, height);
    ihdr.insert(ihdr.end(), {bitDepth, colorType, 0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
    putPngChunk(b, "IHDR", ihdr);
    putPngChunk(b, "IDAT", test::zlibOf(Bytes(3, 0)));
    putPngChunk(b, "IEND", {});
    return b;
}

// A 16 x 1 8-bit run-length bitmap of 64 MB made of nothing but runs of 255
// pixels, each overshooting the row: 8.5 billion pixels claimed.
Bytes rleOfOvershootingRuns() {
    test::BmpBuilder b;
    b.width = 16;
    b.height = 1;
    b.bitsPerPixel = 8;
    b.compression = 1;
    b.table = test::rampPalette(8).entries();
    b.coloursUsed = 8;
    b.pixelData.resize(std::size_t{64} << 20);
    for (std::size_t i = 0; i < b.pixelData.size(); i += 2) {
        b.pixelData[i] = 255;
        b.pixelData[i + 1] = 7;
    }
    return b.bytes();
}

// ---- not a regular file ----

TEST(ReadingLimits, FifoAsSourceOrTemplateFailsAtOnceNamingIt) {
    TempDir dir;
    for (const char* name : {"moto.bmp", "x.png", "x.bmp"}) ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
    const std::string moto = dir / "moto.bmp";
    expectImageErrorNaming(outcomeWithin(20, [&] {
        Image image;
        Template(moto).loadInto(image);
    }), moto, "FIFO");
    for (const char* name : {"x.png", "x.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        expectImageErrorNaming(outcomeWithin(20, [&] {
            Image image;
            loadByExtension(image, path);
        }), path, "FIFO");
    }
}

TEST(ReadingLimits, FolderOrDeviceIsNoImage) {
    TempDir dir;
    ::mkdir((dir / "folder.png").c_str(), 0700);
    for (const std::string& path : {dir / "folder.png", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        Image image;
        try {
            readPng(image, path);
            ADD_FAILURE() << "no error";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(path + ": not a regular file"), std::string::npos) << e.what();
        }
    }
}

// ---- too large, or out of memory ----

// A 3 GiB sparse file is refused from its size alone: no allocation of more
// than a few MiB is allowed while it is read.
TEST(ReadingLimits, HugeSparseFileIsRefusedWithoutAllocatingIt) {
    TempDir dir;
    for (const char* name : {"huge.png", "huge.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
        ::close(fd);
        expectImageErrorNaming(outcomeWithin(20, [&] {
            gAllocationLimit = std::size_t{4} << 20;
            Image image;
            loadByExtension(image, path);
        }), path, "too large");
        ::unlink(path.c_str());
    }
}

TEST(ReadingLimits, RunningOutOfMemoryIsAnErrorNamingTheFile) {
    TempDir dir;
    const Image picture = test::makeImage(400, 300, PixelFormat::Rgb24, {}, [](int x, int y) {
        return test::distinctRgb(x, y, 3);
    });
    writePng(picture, dir / "sheet.png");
    test::writeBmp(picture, dir / "sheet.bmp");
    test::writeBmp(picture, dir / "moto.bmp");
    const Bytes png = test::readFile(dir / "sheet.png");
    const Bytes bmp = test::readFile(dir / "sheet.bmp");
    struct Case {
        const char* name;
        std::string path;
        std::size_t limit;  // the largest allocation that succeeds
        std::function<void(Image&)> read;
    };
    const std::vector<Case> cases = {
        {"PNG file", dir / "sheet.png", 64 << 10, [&](Image& i) { readPng(i, dir / "sheet.png"); }},
        {"PNG pixels", "mem.png", 64 << 10, [&](Image& i) { readPngBytes(i, png.data(), png.size(), "mem.png"); }},
        {"bitmap file", dir / "sheet.bmp", 64 << 10, [&](Image& i) { readBmp(i, dir / "sheet.bmp"); }},
        {"bitmap pixels", "mem.bmp", 64 << 10, [&](Image& i) { readBmpBytes(i, bmp.data(), bmp.size(), "mem.bmp"); }},
        {"template", dir / "moto.bmp", 64 << 10, [&](Image& i) { Template(dir / "moto.bmp").loadInto(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectImageErrorNaming(outcomeWithin(60, [&] {
            gAllocationLimit = c.limit;
            Image image;
            c.read(image);
        }), c.path, "not enough memory");
    }
}

// ---- hostile compressed data ----

// The rows are read and the rest is left alone: the picture comes out as
// it is, and the 16 GiB after it are never inflated.
TEST(ReadingLimits, CompressedDataGoingOnAfterTheRowsIsNotInflated) {
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "in order");
        const Bytes file = pngWithTrailingCompressedData(interlaced);
        const auto outcome = outcomeWithin(30, [&] {
            Image image;
            readPngBytes(image, file.data(), file.size(), "tail.png");
            const std::vector<std::uint32_t> want{10, 20, 30, 40, 50, 60, 70, 80};
            if (image.pixels() != want) throw std::runtime_error("wrong pixels");
        });
        ASSERT_TRUE(outcome.has_value()) << "no answer within the deadline";
        EXPECT_EQ(*outcome, "ok");
    }
}

// The end of a file is still read: damage there makes the file damaged.
TEST(ReadingLimits, DamageRightAfterTheRowsStillCounts) {
    uLongf size = compressBound(static_cast<uLong>(kFourByTwo.size()));
    Bytes zlibData(size);
    compress(zlibData.data(), &size, kFourByTwo.data(), static_cast<uLong>(kFourByTwo.size()));
    zlibData.resize(size);
    Bytes badEnd = greyPng(4, 2, zlibData);
    badEnd.back() ^= 1;  // the CRC of IEND
    Image image;
    EXPECT_THROW(readPngBytes(image, badEnd.data(), badEnd.size(), "end.png"), ImageError);
    Bytes good = greyPng(4, 2, zlibData);
    readPngBytes(image, good.data(), good.size(), "end.png");
    EXPECT_EQ(image.pixels(), (std::vector<std::uint32_t>{10, 20, 30, 40, 50, 60, 70, 80}));
}

// Every run claims 255 pixels of a 16-pixel row: each is cut in one step.
TEST(ReadingLimits, RunsOvershootingTheirRowAreCutInOneStep) {
    const Bytes file = rleOfOvershootingRuns();
    TempDir dir;
    test::writeFile(dir / "moto.bmp", file);
    const auto outcome = outcomeWithin(30, [&] {
        Image image;
        Template(dir / "moto.bmp").loadInto(image);
        if (image.pixels() != std::vector<std::uint32_t>(16, 7)) throw std::runtime_error("wrong pixels");
    });
    ASSERT_TRUE(outcome.has_value()) << "no answer within the deadline";
    EXPECT_EQ(*outcome, "ok");
}

// Text chunks are passed over unread: a file carrying a hundred of them,
// each inflating to 2 MB, reads in the memory of its picture.
TEST(ReadingLimits, CompressedTextChunksAreNotInflated) {
    const Bytes file = pngWithCompressedText(100, 20);
    const auto outcome = outcomeWithin(60, [&] {
        withinMemory(16, [&] {
            Image image;
            readPngBytes(image, file.data(), file.size(), "text.png");
            if (image.pixels() != std::vector<std::uint32_t>{10, 20, 30, 40, 50, 60, 70, 80})
                throw std::runtime_error("wrong pixels");
        });
    });
    ASSERT_TRUE(outcome.has_value()) << "no answer within the deadline";
    EXPECT_EQ(*outcome, "ok");
}

// A few bytes claiming a large picture fail as damaged, as they always
// have, without memory for the picture they claim.
TEST(ReadingLimits, FewBytesClaimingALargePictureTakeNoMemoryForIt) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* hint;
    };
    const Bytes xyzStream = test::zlibOf(Bytes(2, 0));
    const Case cases[] = {
        {"interlaced.png", pngOfFewBytes(4096, 4096, 16, 6, true), "PNG image data is damaged or ends early"},
        {"in-order.png", pngOfFewBytes(4096, 4096, 16, 6, false), "PNG image data is damaged or ends early"},
        {"grey.png", pngOfFewBytes(4096, 4096, 1, 0, true), "PNG image data is damaged or ends early"},
        {"picture.xyz", test::XyzBuilder{"XYZ1", 4096, 4096, xyzStream}.bytes(), "inflates to 2 bytes instead of"},
    };
    EXPECT_EQ(cases[0].bytes.size(), 68u);
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        test::writeFile(path, c.bytes);
        expectImageErrorNaming(outcomeWithin(60, [&] {
            withinMemory(8, [&] {
                Image image;
                loadByExtension(image, path);
            });
        }), path, c.hint);
    }
}

// ---- over the size limit ----

// The compressed rows of a grey 8-bit picture of w x h, all filter 0.
Bytes greyRows(std::uint32_t w, std::uint32_t h) {
    const Bytes raw(static_cast<std::size_t>(w + 1) * h, 0);
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    out.resize(size);
    return out;
}

// A 24-bit bitmap of w x h with all its pixel data (negative h: top-down).
Bytes bitmap24(std::int32_t w, std::int32_t h, int headerSize = 40) {
    test::BmpBuilder b;
    b.headerSize = static_cast<std::uint32_t>(headerSize);
    b.width = w;
    b.height = h;
    b.pixelData.assign(static_cast<std::size_t>((w * 3 + 3) / 4 * 4) * static_cast<std::size_t>(std::abs(h)), 0x55);
    return b.bytes();
}

// Sound files over the limit of either format: an image too large,
// carrying the size its header claims.
TEST(ImageTooLargeTest, SoundHeadersOverTheLimitGiveTheirSize) {
    struct Case {
        const char* name;
        Bytes bytes;
        int width, height;
    };
    const Case cases[] = {
        {"x.png", greyPng(5000, 2, greyRows(5000, 2)), 5000, 2},
        {"x.png", greyPng(2, 4097, greyRows(2, 4097)), 2, 4097},
        {"x.png", greyPng(1, 0x7FFFFFFF, greyRows(1, 2)), 1, 0x7FFFFFFF},
        {"x.bmp", bitmap24(5000, 2), 5000, 2},
        {"x.bmp", bitmap24(3, -4097), 3, 4097},
        {"x.bmp", bitmap24(20000, 1, 12), 20000, 1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string path = dir / c.name;
        test::writeFile(path, c.bytes);
        Image image;
        try {
            loadByExtension(image, path);
            ADD_FAILURE() << "no error";
        } catch (const ImageTooLarge& e) {
            EXPECT_EQ(e.width(), c.width);
            EXPECT_EQ(e.height(), c.height);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("limit of 4096"), std::string::npos) << e.what();
        } catch (const ImageError& e) {
            ADD_FAILURE() << "a plain ImageError: " << e.what();
        }
        EXPECT_TRUE(image.empty());
    }
}

// Damage is damage at any size: a plain ImageError, never too large.
TEST(ImageTooLargeTest, DamagedFilesOverTheLimitStayDamaged) {
    Bytes badCrc = greyPng(5000, 2, greyRows(5000, 2));
    badCrc[8 + 8 + 13] ^= 1;  // the CRC of IHDR
    Bytes badDepth = greyPng(5000, 2, greyRows(5000, 2));
    badDepth[8 + 8 + 8] = 3;  // bit depth 3 (the CRC, now wrong too, is checked after)
    Bytes noPlte = greyPng(5000, 2, greyRows(5000, 2));
    noPlte[8 + 8 + 9] = 3;  // palette colour type with no PLTE
    {
        // The CRC fitting the changed header, so only the missing PLTE is wrong.
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, noPlte.data() + 12, 17));
        for (int k = 0; k < 4; ++k) noPlte[29 + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    }
    const auto bitmapWith = [](const std::function<void(test::BmpBuilder&)>& change) {
        test::BmpBuilder b;
        b.width = 5000;
        b.height = 2;
        b.pixelData.assign(15000 * 2, 0);
        change(b);
        return b.bytes();
    };
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"crc.png", badCrc},
        {"depth.png", badDepth},
        {"noplte.png", noPlte},
        {"depth.bmp", bitmapWith([](test::BmpBuilder& b) { b.bitsPerPixel = 7; })},
        {"compression.bmp", bitmapWith([](test::BmpBuilder& b) { b.compression = 9; })},
        {"table.bmp", bitmapWith([](test::BmpBuilder& b) {
             b.bitsPerPixel = 8;
             b.coloursUsed = 256;
             b.pixelData.clear();
         })},
        {"offset.bmp", bitmapWith([](test::BmpBuilder& b) { b.pixelOffset = 0x7FFFFFFF; })},
    };
    TempDir dir;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        test::writeFile(path, bytes);
        Image image;
        try {
            loadByExtension(image, path);
            ADD_FAILURE() << "no error";
        } catch (const ImageTooLarge& e) {
            ADD_FAILURE() << "taken for too large: " << e.what();
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

// ---- a sheet of the wrong size ----

// A 4096 x 4096 run-length bitmap whose rows are runs of zeros: a few
// hundred KB claiming 16 million pixels.
Bytes rleOfZeroRows(int side) {
    test::BmpBuilder b;
    b.width = side;
    b.height = side;
    b.bitsPerPixel = 8;
    b.compression = 1;
    b.table = test::rampPalette(8).entries();
    b.coloursUsed = 8;
    for (int y = 0; y < side; ++y) {
        for (int left = side; left > 0; left -= 255)
            b.pixelData.insert(b.pixelData.end(), {static_cast<std::uint8_t>(std::min(left, 255)), 0});
        b.pixelData.insert(b.pixelData.end(), {0, 0});
    }
    b.pixelData.insert(b.pixelData.end(), {0, 1});
    return b.bytes();
}

// The bytes of the rows of an interlaced 8-bit grey picture of side x side,
// pass by pass, each row behind its filter byte.
std::size_t interlacedGreyBytes(std::size_t side) {
    constexpr std::size_t xStart[] = {0, 4, 0, 2, 0, 1, 0}, xStep[] = {8, 8, 4, 4, 2, 2, 1};
    constexpr std::size_t yStart[] = {0, 0, 4, 0, 2, 0, 1}, yStep[] = {8, 8, 8, 4, 4, 2, 2};
    std::size_t bytes = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const std::size_t columns = (side - xStart[pass] + xStep[pass] - 1) / xStep[pass];
        const std::size_t rows = (side - yStart[pass] + yStep[pass] - 1) / yStep[pass];
        bytes += rows * (columns + 1);
    }
    return bytes;
}

// Small sound files of the largest size read, given where a sheet of
// 480 x 256 is expected: each is read through and refused for its size
// within 32 MB more than the file itself takes, never holding the 64 MB of
// its picture.
TEST(ReadingLimits, ASheetOfTheWrongSizeTakesNoMemoryForItsPicture) {
    const Bytes zeros(std::size_t{768} + 4096u * 4096u, 0);
    const Bytes grey = greyPng(4096, 4096, greyRows(4096, 4096));
    const std::pair<const char*, Bytes> cases[] = {
        {"grey.png", grey},
        {"interlaced.png", greyPng(4096, 4096, test::zlibOf(Bytes(interlacedGreyBytes(4096), 0)), true)},
        {"zeros.xyz", test::XyzBuilder{"XYZ1", 4096, 4096, test::zlibOf(zeros)}.bytes()},
        {"runs.bmp", rleOfZeroRows(4096)},
    };
    TempDir dir;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        test::writeFile(path, bytes);
        const long limitMiB = 32 + static_cast<long>(4 * bytes.size() >> 20) + 1;
        const auto outcome = outcomeWithin(60, [&] {
            withinMemory(limitMiB, [&] {
                Image image;
                loadByExtension(image, path, ImageSize{480, 256});
            });
        });
        ASSERT_TRUE(outcome.has_value()) << "no answer within the deadline";
        EXPECT_EQ(*outcome, "ImageOfOtherSize 4096 x 4096");
    }
}

}  // namespace
}  // namespace chipshift
