// Which arguments open the window: none, or one sheet file as a file
// manager's "Open with" passes it; everything else is the command line's.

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
    };
    for (const Case& c : cases) {
        const std::optional<WindowStart> start = windowStartOf(c.args);
        ASSERT_EQ(start.has_value(), c.sheet.has_value()) << testing::PrintToString(c.args);
        if (start) {
            EXPECT_EQ(start->sheet, *c.sheet);
        }
    }
}

}  // namespace
}  // namespace chipshift
