#pragma once
// The two fuzzed entry points, shared by the libFuzzer programs and by the
// regression test that replays every saved input in the normal test run.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace chipshift::fuzz {

// The first byte picks the extension (odd ".png"; even: ".xyz" when its
// second bit is set, ".bmp" otherwise), the rest is the file's content,
// loaded by extension from a real file.
void loadByExtensionInput(const std::uint8_t* data, std::size_t size);

// A whole single-file run of either program: the input holds a template and
// a source, each either raw fuzzed bytes or a well-formed bitmap whose size,
// format and pixels come from the input, so that conversions really run.
// Every output must decode with libpng.
//   byte 0: bit 0 actorforge (else mapforge), bit 1 raw template, bit 2 raw
//           source, bit 3 a raw source is a ".png", else bit 4 an ".xyz"
//           (else ".bmp")
//   raw template: its length in 3 bytes (little-endian), then its bytes;
//           else width/2, height/4, depth choice, 64 bytes of pixel pattern
//   raw source: the rest; else a depth choice and the rest as pixel pattern
// Returns how many outputs were written.
int conversionInput(const std::uint8_t* data, std::size_t size);

// What a raw source file is taken for, by the extension it is given.
enum class SourceType { Bmp, Png, Xyz };

// The conversion input of a template file and a source file, both raw.
std::vector<std::uint8_t> rawConversionInput(bool actorforge, const std::vector<std::uint8_t>& templateFile,
                                             const std::vector<std::uint8_t>& sourceFile, SourceType sourceType);

// The writer's deflate encoder on arbitrary bytes: the first bytes choose the
// row layout and the chain depth, the rest is compressed, inflated by zlib
// and compared.
void deflateInput(const std::uint8_t* data, std::size_t size);

}  // namespace chipshift::fuzz
