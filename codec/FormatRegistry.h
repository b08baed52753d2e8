#pragma once
// The image formats read, by the exact extension of a file's name: the one
// list of formats. The file dialog's choices, the preview, the messages and
// the usage are made from it, and a test holds the desktop entries, the
// metainfo and the manual pages to it. A new format joins with one row in the
// table of FormatRegistry.cpp (then its name's translations, and its MIME
// type in packaging/).

#include "codec/ExpectedSize.h"
#include "image/Image.h"

#include <span>
#include <string>
#include <string_view>

namespace chipshift {

// Reads the file at path into image; failures throw ImageError naming path
// and leave the image as it was. Given an expected size, a sound file of
// another size throws ImageOfOtherSize without its pixels being kept.
using ReadImageFn = void (*)(Image& image, const std::string& path, const ExpectedSize& expected);

struct ImageFormat {
    std::string_view extension;  // lower case, with its dot: ".png"
    // The name of the file dialog's choice of this format alone, marked for
    // the translations in the context "Formats": "PortableNetworkGraphic".
    const char* name;
    std::string_view mimeType;  // as the desktop knows it: "image/png"
    ReadImageFn read;
};

// The translation context of the formats' names.
inline constexpr const char* kFormatNameContext = "Formats";

// Every format read, in the order a folder batch lists them.
std::span<const ImageFormat> imageFormats();

// The format whose extension is exactly ext (letter case counts); null when
// none is.
const ImageFormat* formatOfExtension(std::string_view ext);

// The extension of a path: from its last "." to the end, provided no "/"
// stands after it; otherwise empty.
std::string extensionOf(const std::string& path);

// Reads path into image when its extension is exactly one of the formats'
// and returns true; any other extension reads nothing, leaves the image as
// it was and returns false. expected is passed on to the format's reader.
bool loadByExtension(Image& image, const std::string& path, const ExpectedSize& expected = {});

}  // namespace chipshift
