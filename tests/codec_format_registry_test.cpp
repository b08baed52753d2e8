// The registry of formats: loading by the exact extension, and nothing read
// for any other.
#include "codec/FormatRegistry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace chipshift {
namespace {

TEST(FormatRegistry, FormatsInListingOrderFoundByExactExtension) {
    std::vector<std::string_view> extensions;
    // Collects the extensions in the order imageFormats lists them.
    for (const ImageFormat& format : imageFormats()) extensions.push_back(format.extension);
    EXPECT_EQ(extensions, (std::vector<std::string_view>{".png", ".bmp", ".xyz"}));
    for (const std::string_view ext : extensions) {
        // Each listed extension must find its own format.
        ASSERT_NE(formatOfExtension(ext), nullptr) << ext;
        EXPECT_EQ(formatOfExtension(ext)->extension, ext);
    }
    // Lookup is exact: another case, no leading dot, a trailing space, an empty string or an
    // unlisted extension all give nullptr.
    for (const char* other : {".PNG", ".Bmp", ".XYZ", "png", ".png ", "", ".gif"}) EXPECT_EQ(formatOfExtension(other), nullptr) << other;
}

TEST(LoadByExtension, OnlyExactLowerCaseExtensionsAreRead) {
    // The extension is taken from the last dot of the final path part only, so a dot in a folder
    // name gives none.
    EXPECT_EQ(extensionOf("/a/b.png"), ".png");
    EXPECT_EQ(extensionOf("/a.d/b"), "");
    EXPECT_EQ(extensionOf("b"), "");
    test::TempDir dir;
    for (const char* name : {"x.PNG", "x.Bmp", "x.Xyz", "x.gif", "x"}) {
        // Three bytes that form no valid image; they are never parsed because none of these names
        // has a registered extension.
        test::writeFile(dir / name, {1, 2, 3});
        Image img = test::makeImage(1, 1, PixelFormat::Indexed8, test::rampPalette(4), [](int, int) { return 3u; });
        // False means no reader was chosen, and no exception is raised.
        EXPECT_FALSE(loadByExtension(img, dir / name));  // reads nothing, raises nothing
        EXPECT_EQ(img.width(), 1) << name;
        EXPECT_EQ(img.pixel(0, 0), 3u) << name;
    }
}

std::vector<std::string> linesOf(const std::string& path) {
    // A failed open records a test failure and yields no lines, so the later comparisons fail too.
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The packaging names the formats by hand; each file must say what the
// registry reads, no more and no less.
TEST(FormatRegistry, PackagingNamesEveryFormatRead) {
    // CHIPSHIFT_SOURCE_DIR must be defined when this test is built; the packaging files are read
    // from under it.
    const std::string packaging = std::string(CHIPSHIFT_SOURCE_DIR) + "/packaging/";
    std::set<std::string> mimeTypes;
    std::vector<std::string> extensions;
    for (const ImageFormat& format : imageFormats()) {
        mimeTypes.emplace(format.mimeType);
        extensions.emplace_back(format.extension);
        EXPECT_NE(format.name, nullptr);
    }

    for (const std::string program : {"mapforge", "actorforge"}) {
        SCOPED_TRACE(program);
        std::set<std::string> offered;
        for (const std::string& line : linesOf(packaging + program + ".desktop")) {
            // Only MimeType lines count; the value is split at each ';', so "a;b;" gives a and b,
            // and text after the last ';' is dropped.
            if (!line.starts_with("MimeType=")) continue;
            // Skips the nine characters of "MimeType=".
            std::string rest = line.substr(9);
            for (std::size_t end; (end = rest.find(';')) != std::string::npos; rest.erase(0, end + 1))
                offered.insert(rest.substr(0, end));
        }
        EXPECT_EQ(offered, mimeTypes) << "the desktop entry's MimeType";

        std::set<std::string> provided;
        // The first capture group is the media type between the tags, at most one taken per line.
        const std::regex mediatype("<mediatype>([^<]+)</mediatype>");
        std::smatch m;
        for (const std::string& line : linesOf(packaging + "io.github.chipshift." + program + ".metainfo.xml"))
            if (std::regex_search(line, m, mediatype)) provided.insert(m[1]);
        EXPECT_EQ(provided, mimeTypes) << "the metainfo's mediatypes";

        // The manual page names the extensions in italics where it says
        // which files are read and which a folder run converts, in the
        // registry's order.
        const std::regex italic(R"(^\.IR? (\.[a-z]+)(?: ,)?$)");
        // Each list runs from a line starting "Sources are" or equal to "Convert every" until one
        // starting "in lower case" or "file of"; each line in between that matches the italic
        // pattern adds one extension.
        std::vector<std::vector<std::string>> lists;
        bool inList = false;
        for (const std::string& line : linesOf(packaging + program + ".1")) {
            if (line.starts_with("Sources are") || line == "Convert every") {
                lists.emplace_back();
                inList = true;
            } else if (inList && std::regex_match(line, m, italic)) {
                lists.back().push_back(m[1]);
            } else if (inList && (line.starts_with("in lower case") || line.starts_with("file of"))) {
                inList = false;
            }
        }
        // Both lists must be found; the first may name the extensions in any order, the second
        // must follow the registry's order.
        ASSERT_EQ(lists.size(), 2u) << "the manual page's two lists of extensions";
        EXPECT_EQ(std::set<std::string>(lists[0].begin(), lists[0].end()),
                  std::set<std::string>(extensions.begin(), extensions.end()));
        EXPECT_EQ(lists[1], extensions);
    }
}

}  // namespace
}  // namespace chipshift
