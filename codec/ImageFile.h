#pragma once
// Reading an image or template file whole, the one way every reader takes:
// never blocking, never reading without bound, and failing with a message
// that names the path.

#include <cstdint>
#include <string>
#include <vector>

namespace chipshift {

// The largest file an image may come in. The largest picture a reader takes
// is kMaxImageSide pixels a side; stored without compression at the deepest
// sample format read (a PNG of 16-bit RGBA, 8 bytes a pixel and a filter
// byte a row) that is 4096 x 32769 bytes, 128 MiB. A 32-bit bitmap of that
// size is half of it. 16 MiB more leave room for headers, a colour table,
// chunk framing and ancillary data such as a colour profile or text.
constexpr std::uint64_t kMaxImageFileBytes = (std::uint64_t{128} << 20) + (std::uint64_t{16} << 20);

// The bytes of the regular file at path. The file is opened without
// blocking, so a FIFO (or a device) named like an image never makes the
// program wait; anything but a regular file is refused, and so is a file
// larger than kMaxImageFileBytes, before any memory is allocated for it.
// Every failure, running out of memory included, throws ImageError naming
// path ("cannot open PATH: …", "cannot read PATH: …").
std::vector<std::uint8_t> readImageFile(const std::string& path);
// The same into bytes, whose memory is kept: read into the same buffer again,
// a file of the same size allocates and clears nothing. On failure bytes
// holds no file.
void readImageFileInto(const std::string& path, std::vector<std::uint8_t>& bytes);
// The same, where nothing at path (no file, or a part of the path that is no
// folder) returns false with bytes untouched rather than throwing, when
// absentIsNothing: a caller that looks in several places opens each in turn
// instead of looking first.
bool readImageFileIfPresent(const std::string& path, std::vector<std::uint8_t>& bytes, bool absentIsNothing = true);

// The error of an image read that ran out of memory.
class ImageError;
ImageError outOfMemory(const std::string& path);

}  // namespace chipshift
