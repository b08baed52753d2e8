// Reports and their wording: the values go into the text in one pass, every
// fault names its file, and everything the command line writes goes through
// the wording it is given.
#include "codec/FormatRegistry.h"
#include "shell/CommandLine.h"
#include "shell/ConsoleInterface.h"
#include "shell/FileOutput.h"
#include "shell/OutputName.h"
#include "shell/Wording.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(Wording, ValuesGoIntoTheTextInOnePass) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* expected;
    };
    const Case cases[] = {
        {"%1: %2", {"a", "b"}, "a: b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value that holds a placeholder, as a file name may, stays as it is.
        {"%1: %2", {"100%2.png", "b"}, "100%2.png: b"},
        {"%1 of %3", {"a"}, "a of %3"},
        {"100% sure %", {}, "100% sure %"},
        {"%0 %a %1", {"x"}, "%0 %a x"},
    };
    for (const Case& c : cases) EXPECT_EQ(fillIn(c.text, c.values), c.expected) << c.text;
}

TEST(Wording, ListsJoinTheirItemsWithTheWordingsWords) {
    const Wording& words = originalWording();
    EXPECT_EQ(listOf(words, {}), "");
    EXPECT_EQ(listOf(words, {"a"}), "a");
    EXPECT_EQ(listOf(words, {"a", "b"}), "a and b");
    EXPECT_EQ(listOf(words, {"a", "b", "c", "d"}), "a, b, c and d");
    EXPECT_EQ(readExtensionsList(words), "\".png\", \".bmp\" and \".xyz\"");
    EXPECT_EQ(readExtensionsList(words, ""), ".png, .bmp and .xyz");
    EXPECT_EQ(seriesOf(words, {"a", "b", "c"}), "a, b, c");
}

TEST(Wording, EveryFaultNamesItsFileAndEveryReportHasItsOwnIdentifier) {
    std::vector<std::string> seen;
    for (const ImageFault fault : allImageFaults()) {
        EXPECT_NE(originalText(fault).find("%1"), std::string_view::npos) << identifierOf(fault);
        seen.emplace_back(identifierOf(fault));
        const ImageError error(fault, {"/maps/town.png", "2", "3", "4"});
        EXPECT_EQ(reportOf(error), Report(fault, {"/maps/town.png", "2", "3", "4"}));
        EXPECT_EQ(originalWording().words(reportOf(error)), error.what());
    }
    for (const Phrase phrase : allPhrases()) seen.emplace_back(identifierOf(phrase));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    // Any other error is shown as its own message says.
    const std::runtime_error other("out of luck");
    EXPECT_EQ(identifierOf(reportOf(other)), "AsItIs out of luck");
    EXPECT_EQ(originalWording().words(reportOf(other)), "out of luck");
}

// Every text in brackets: a line of the command line not wholly in brackets
// did not go through the wording.
class BracketWording : public Wording {
public:
    std::string textOf(Phrase phrase) const override { return "[" + Wording::textOf(phrase) + "]"; }
    std::string textOf(ImageFault fault) const override { return "[" + Wording::textOf(fault) + "]"; }
};

TEST(Wording, TheTemplatesPlacesReachTheWordingAsAList) {
    const TemplateMissing error({"/a/moto.bmp", "/b/moto.bmp", "/c/moto.bmp"});
    EXPECT_STREQ(error.what(), "no template moto.bmp found; looked for /a/moto.bmp, /b/moto.bmp, /c/moto.bmp");
    EXPECT_EQ(originalWording().words(reportOf(error)), error.what());
    // The wording's own separator joins them.
    EXPECT_EQ(BracketWording().words(reportOf(error)),
              "[no template moto.bmp found; looked for [[/a/moto.bmp, /b/moto.bmp], /c/moto.bmp]]");
}

void convertNothing(const Image&, Image&, Image&, const Template&, OutputSink& out) {
    const FileOutput& file = dynamic_cast<const FileOutput&>(out);
    test::writeFile(outputName(file.targetFolder(), file.sourcePath(), ".png"), {1});
}

struct Outcome {
    std::string out, err;
};

Outcome run(const std::vector<std::string>& args, const std::string& templ) {
    Program program;
    program.name = "fake";
    program.sheetWidth = 4;
    program.sheetHeight = 2;
    program.convertSheet = &convertNothing;
    program.outputSuffixes = {".png"};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    runCommandLine(program, Template(templ), args, BracketWording());
    std::string out = testing::internal::GetCapturedStdout();
    return {out, testing::internal::GetCapturedStderr()};
}

// The lines of text, a usage (which runs over many lines) taken as one.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool inUsage = false;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (inUsage) {
            lines.back() += "\n" + line;
            inUsage = line != "]";  // the usage's own last line ends with a newline
        } else {
            lines.push_back(line);
            inUsage = line.starts_with("[Usage:");
        }
    }
    return lines;
}

TEST(Wording, EverythingTheCommandLineWritesGoesThroughItsWording) {
    TempDir dir;
    const std::string src = dir / "src", dst = dir / "dst";
    fs::create_directory(src);
    fs::create_directory(dst);
    const auto sheet = [](int w) {
        return test::makeImage(w, 2, PixelFormat::Rgb24, {}, [](int, int) { return 0u; });
    };
    test::writeBmp(sheet(4), src + "/a.bmp");
    test::writeBmp(sheet(3), src + "/b.bmp");
    test::writeFile(src + "/c.PNG", {'x'});
    fs::create_directory(src + "/d.png");
    test::writeFile(src + "/e.xyz", {'x'});  // damaged: ends the run with an error

    const std::vector<std::vector<std::string>> runs = {
        {"--folder", src, dst},
        {src + "/a.bmp", dst},
        {src + "/b.bmp", dst},
        {src + "/none.bmp", dst},
        {"--help"},
        {"--folder"},
        {"--bogus"},
        {"a", "b", "c"},
    };
    for (const auto& args : runs) {
        const Outcome r = run(args, dir / "none/moto.bmp");
        SCOPED_TRACE(r.out + r.err);
        EXPECT_FALSE(r.out.empty() && r.err.empty());
        for (const std::string& line : linesOf(r.out + r.err)) {
            // A usage error's line begins with the program's name.
            const std::string text = line.starts_with("fake: [") ? line.substr(6) : line;
            EXPECT_TRUE(text.starts_with("[") && text.ends_with("]")) << line;
        }
    }
    // The summary and the passed-over lines are worded as a whole, their
    // parts too.
    const Outcome folder = run({"--folder", src, dst}, dir / "none/moto.bmp");
    EXPECT_NE(folder.err.find(src + "/b.bmp: passed over: [3 x 2 pixels, a sheet is 4 x 2]]"), std::string::npos)
        << folder.err;
    EXPECT_NE(folder.err.find("[fake: 5 entries: 1 converted, 3 passed over, [stopped early by an error (1 left)]]"),
              std::string::npos)
        << folder.err;
}

}  // namespace
}  // namespace chipshift
