// Which arguments open the window: none, or one sheet file as a file
// manager's "Open with" passes it, each with --template or not; everything
// else is the command line's.

#include "shell/ProgramMain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace chipshift {
namespace {

TEST(ProgramMain, TheWindowOpensWithoutArgumentsOrWithOneSheet) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> sheet;  // nothing: the command line
        std::string templateFile = "";
    };
    const Case cases[] = {
        {{}, ""},
        {{"/pics/town.png"}, "/pics/town.png"},
        {{"town.bmp"}, "town.bmp"},
        {{"--", "-x.png"}, "-x.png"},
        {{"/pics/town.png", "/out"}, std::nullopt},
        {{"--folder", "/pics"}, std::nullopt},
        {{"--help"}, std::nullopt},
        {{"--version"}, std::nullopt},
        {{"-x.png"}, std::nullopt},
        {{""}, std::nullopt},
        {{"--"}, std::nullopt},
        // --template goes with either way of opening the window; a usage
        // error of it is the command line's.
        {{"--template", "my.bmp"}, "", "my.bmp"},
        {{"--template=my.bmp", "town.png"}, "town.png", "my.bmp"},
        {{"town.png", "--template", "my.bmp"}, "town.png", "my.bmp"},
        {{"--template", "my.bmp", "--", "-x.png"}, "-x.png", "my.bmp"},
        {{"--template"}, std::nullopt},
        {{"--template", "my.bmp", "town.png", "/out"}, std::nullopt},
        {{"--", "--template", "my.bmp"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WindowStart> start = windowStartOf(c.args);
        ASSERT_EQ(start.has_value(), c.sheet.has_value()) << testing::PrintToString(c.args);
        if (start) {
            EXPECT_EQ(start->sheet, *c.sheet);
            EXPECT_EQ(start->templateFile, c.templateFile);
        }
    }
}

}  // namespace
}  // namespace chipshift
