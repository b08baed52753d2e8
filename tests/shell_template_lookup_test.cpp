// Where the template comes from: the places looked at, in order, and the
// first that exists at each load.
#include "codec/ImageError.h"
#include "shell/TemplateLookup.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(TemplateLookup, PlacesInOrder) {
    struct Case {
        TemplateSearch search;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {{"", "/usr/bin/", "", "/home/u"},
         {"/usr/bin/moto.bmp", "/home/u/.config/chipshift/moto.bmp", "/usr/share/chipshift/moto.bmp"}},
        // $XDG_CONFIG_HOME wins over ~/.config when it is absolute; a
        // relative one is not valid and is ignored.
        {{"", "/opt/cs/bin/", "/cfg", "/home/u"},
         {"/opt/cs/bin/moto.bmp", "/cfg/chipshift/moto.bmp", "/opt/cs/share/chipshift/moto.bmp"}},
        {{"", "/opt/cs/bin/", "/cfg/", "/home/u"},
         {"/opt/cs/bin/moto.bmp", "/cfg/chipshift/moto.bmp", "/opt/cs/share/chipshift/moto.bmp"}},
        {{"", "/usr/bin/", "cfg", "/home/u/"},
         {"/usr/bin/moto.bmp", "/home/u/.config/chipshift/moto.bmp", "/usr/share/chipshift/moto.bmp"}},
        // Without a home folder there is no user's own place.
        {{"", "/usr/bin/", "", ""}, {"/usr/bin/moto.bmp", "/usr/share/chipshift/moto.bmp"}},
        // A program at the root still has its data folder beside it.
        {{"", "/", "", ""}, {"/moto.bmp", "/share/chipshift/moto.bmp"}},
        // A given file is the only place, whatever else there is.
        {{"my.bmp", "/usr/bin/", "/cfg", "/home/u"}, {"my.bmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.executableFolder + " " + c.search.xdgConfigHome + " " + c.search.home);
        EXPECT_EQ(templatePlaces(c.search), c.places);
    }
}

// Each place holds a template of its own width, so a load tells which one
// it read.
TEST(TemplateLookup, TheFirstPlaceThatExistsIsReadAndNoneNamesEveryPlace) {
    TempDir dir;
    const std::vector<std::string> places{dir / "given.bmp", dir / "bin/moto.bmp", dir / "config/chipshift/moto.bmp",
                                          dir / "share/chipshift/moto.bmp"};
    const auto put = [&](std::size_t i, bool present) {
        fs::remove(places[i]);
        if (!present) return;
        fs::create_directories(fs::path(places[i]).parent_path());
        test::writeBmp(test::makeImage(10 + static_cast<int>(i), 2, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }),
                       places[i]);
    };
    struct Case {
        bool given, beside, config, data;
        int read;  // the index of the place read; -1: none
    };
    const Case cases[] = {
        {false, true, true, true, 1},   {false, false, true, true, 2},  {false, false, false, true, 3},
        {false, true, false, true, 1},  {false, false, true, false, 2}, {false, false, false, false, -1},
        {true, true, true, true, 0},    {true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given << c.beside << c.config << c.data);
        put(0, c.given);
        put(1, c.beside);
        put(2, c.config);
        put(3, c.data);
        const Template searched(std::vector<std::string>(places.begin() + 1, places.end()));
        const Template templ = c.given ? Template(places[0]) : searched;
        Image image;
        if (c.read >= 0) {
            EXPECT_EQ(templ.inUse(), places[c.read]);
            templ.loadInto(image);
            EXPECT_EQ(image.width(), 10 + c.read);
            continue;
        }
        EXPECT_EQ(templ.inUse(), std::nullopt);
        EXPECT_EQ(templ.path(), places[1]);
        try {
            templ.loadInto(image);
            ADD_FAILURE() << "no error";
        } catch (const TemplateMissing& e) {
            const std::string what = e.what();
            EXPECT_EQ(what, "no template moto.bmp found; looked for " + places[1] + ", " + places[2] + ", " + places[3]);
        }
    }

    // A given file that is missing is an error naming it, never a reason to
    // use another place.
    put(0, false);
    put(1, true);
    Image image;
    try {
        Template(places[0]).loadInto(image);
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find(places[0]), std::string::npos) << e.what();
    }
}

TEST(TemplateLookup, EveryLoadLooksAgain) {
    TempDir dir;
    const Template templ(std::vector<std::string>{dir / "user.bmp", dir / "default.bmp"});
    test::writeBmp(test::makeImage(20, 2, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }), dir / "default.bmp");
    Image image;
    templ.loadInto(image);
    EXPECT_EQ(image.width(), 20);
    // The user puts a template of their own in place: the next load takes it.
    test::writeBmp(test::makeImage(30, 2, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }), dir / "user.bmp");
    templ.loadInto(image);
    EXPECT_EQ(image.width(), 30);
    fs::remove(dir / "user.bmp");
    templ.loadInto(image);
    EXPECT_EQ(image.width(), 20);
    // A place that exists but is not a template is the one in use: its load
    // says what is wrong rather than passing quietly to the next place.
    fs::create_directory(dir / "user.bmp");
    EXPECT_EQ(templ.inUse(), dir / "user.bmp");
    EXPECT_THROW(templ.loadInto(image), ImageError);
    // A place under a file (not a folder) holds nothing: the next is read.
    const Template underFile(std::vector<std::string>{dir / "default.bmp/moto.bmp", dir / "default.bmp"});
    EXPECT_EQ(underFile.inUse(), dir / "default.bmp");
    underFile.loadInto(image);
    EXPECT_EQ(image.width(), 20);
}

}  // namespace
}  // namespace chipshift
