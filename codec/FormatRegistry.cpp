#include "codec/FormatRegistry.h"

#include "codec/BmpReader.h"
#include "codec/PngReader.h"
#include "codec/TextMarks.h"
#include "codec/XyzReader.h"

namespace chipshift {

namespace {

constexpr ImageFormat kFormats[] = {
    {".png", CHIPSHIFT_MARKED("Formats", "PortableNetworkGraphic"), "image/png", &readPng},
    {".bmp", CHIPSHIFT_MARKED("Formats", "Windowsﾋﾞｯﾄﾏｯﾌﾟ"), "image/bmp", &readBmp},
    {".xyz", CHIPSHIFT_MARKED("Formats", "XYZ"), "image/x-xyz", &readXyz},
};

}  // namespace

std::span<const ImageFormat> imageFormats() { return kFormats; }

const ImageFormat* formatOfExtension(std::string_view ext) {
    for (const ImageFormat& format : kFormats)
        if (format.extension == ext) return &format;
    return nullptr;
}

std::string extensionOf(const std::string& path) {
    // Byte-wise search is safe for every encoding a name may come in: neither
    // UTF-8 continuation bytes nor Shift JIS trail bytes (0x40 and above) can
    // take the value of "." or "/".
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
    return path.substr(dot);
}

bool loadByExtension(Image& image, const std::string& path, const ExpectedSize& expected) {
    const ImageFormat* format = formatOfExtension(extensionOf(path));
    if (!format) return false;
    format->read(image, path, expected);
    return true;
}

}  // namespace chipshift
