// The registry of formats: loading by the exact extension, and nothing read
// for any other.
#include "codec/FormatRegistry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace chipshift {
namespace {

TEST(FormatRegistry, FormatsInListingOrderFoundByExactExtension) {
    std::vector<std::string_view> extensions;
    for (const ImageFormat& format : imageFormats()) extensions.push_back(format.extension);
    EXPECT_EQ(extensions, (std::vector<std::string_view>{".png", ".bmp", ".xyz"}));
    for (const std::string_view ext : extensions) {
        ASSERT_NE(formatOfExtension(ext), nullptr) << ext;
        EXPECT_EQ(formatOfExtension(ext)->extension, ext);
    }
    for (const char* other : {".PNG", ".Bmp", ".XYZ", "png", ".png ", "", ".gif"}) EXPECT_EQ(formatOfExtension(other), nullptr) << other;
}

TEST(LoadByExtension, OnlyExactLowerCaseExtensionsAreRead) {
    EXPECT_EQ(extensionOf("/a/b.png"), ".png");
    EXPECT_EQ(extensionOf("/a.d/b"), "");
    EXPECT_EQ(extensionOf("b"), "");
    test::TempDir dir;
    for (const char* name : {"x.PNG", "x.Bmp", "x.Xyz", "x.gif", "x"}) {
        test::writeFile(dir / name, {1, 2, 3});
        Image img = test::makeImage(1, 1, PixelFormat::Indexed8, test::rampPalette(4), [](int, int) { return 3u; });
        EXPECT_FALSE(loadByExtension(img, dir / name));  // reads nothing, raises nothing
        EXPECT_EQ(img.width(), 1) << name;
        EXPECT_EQ(img.pixel(0, 0), 3u) << name;
    }
}

}  // namespace
}  // namespace chipshift
