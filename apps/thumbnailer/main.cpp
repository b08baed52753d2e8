// chipshift-thumbnailer: the thumbnails of the old projects' .xyz pictures,
// as a file manager asks for them through the freedesktop thumbnailer
// interface (chipshift.thumbnailer: "-s %s %i %o").
//
//   chipshift-thumbnailer [-s SIZE] INPUT OUTPUT
//
// Writes OUTPUT, a PNG of the picture reduced to fit SIZE x SIZE pixels
// (default 128; a smaller picture keeps its size), its aspect kept. A file
// that is not a sound .xyz picture gives no thumbnail: a line on standard
// error and exit status 1; wrong arguments exit with 64. The picture is read
// through the same bounded reader the converters use, so a hostile file
// costs at most a picture of 4096 x 4096 pixels.
#include "codec/ImageError.h"
#include "codec/PngWriter.h"
#include "codec/XyzReader.h"
#include "image/Image.h"
#include "image/Scale.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultSize = 128;
constexpr int kLargestSize = 1024;

int usage(const char* problem) {
    std::fprintf(stderr, "chipshift-thumbnailer: %s\nUsage: chipshift-thumbnailer [-s SIZE] INPUT OUTPUT\n",
                 problem);
    return 64;
}

// A size from 1 to kLargestSize, or 0 when the text is not one.
int parseSize(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > kLargestSize) return 0;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    int size = kDefaultSize;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-s" || arg == "--size") {
            if (i + 1 == argc) return usage("-s needs a SIZE");
            size = parseSize(argv[++i]);
            if (size == 0) return usage("SIZE must be a number from 1 to 1024");
        } else if (arg == "--") {
            for (++i; i < argc; ++i) paths.emplace_back(argv[i]);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage(("unknown option \"" + arg + "\"").c_str());
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) return usage("INPUT and OUTPUT expected");

    try {
        chipshift::Image picture;
        chipshift::readXyz(picture, paths[0]);
        chipshift::writePng(chipshift::scaledToFit(picture, size), paths[1]);
        return 0;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "chipshift-thumbnailer: %s: not enough memory\n", paths[0].c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "chipshift-thumbnailer: %s\n", error.what());
    }
    return 1;
}
