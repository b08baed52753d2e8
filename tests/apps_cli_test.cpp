// Both programs end to end through their command-line mode: exit statuses,
// messages, the places the template is looked for and the protection of the
// source file.
#include "codec/PngWriter.h"
#include "image/Image.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The exit status, or -1 when the shell did not exit normally, and everything it wrote.
struct Result {
    int status;
    std::string out;
};

// Runs a command line through the shell, capturing standard output and
// standard error together.
Result run(const std::string& command) {
    std::string out;
    // The " 2>&1" is placed outside the command, so standard error joins the pipe after the
    // command's own redirections.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    const int raw = ::pclose(pipe);
    // A child ended by a signal has no exit status and is reported as -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

// Single quotes make the shell pass a path with blanks or newlines as one word.
std::string quote(const std::string& s) { return "'" + s + "'"; }

Image sheet(int w, int h) {
    // A 24-bit sheet whose pixel colours come from test::distinctRgb.
    return test::makeImage(w, h, PixelFormat::Rgb24, {}, [](int x, int y) { return test::distinctRgb(x, y, 5); });
}

TEST(CommandLine, MapforgeConvertsAChipsetIntoEighteenFiles) {
    TempDir dir;
    fs::create_directory(dir / "out");
    test::writeBmp(sheet(480, 256), dir / "town.bmp");
    // 480 x 256 is the size mapforge takes as a map chipset, as the refusal cases below state.
    const Result r = run(quote(MAPFORGE_BIN) + " " + quote(dir / "town.bmp") + " " + quote(dir / "out"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "処理完了！\n");
    int files = 0;
    // Counts every entry in the folder, so a stray file would show as a nineteenth.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "out")) ++files;
    EXPECT_EQ(files, 18);
    EXPECT_TRUE(test::fileExists(dir / "out/town_Anime2.png"));
}

TEST(CommandLine, RefusalsAndUsage) {
    TempDir dir;
    test::writeBmp(sheet(480, 256), dir / "chips.bmp");
    test::writeBmp(sheet(288, 256), dir / "hero.bmp");
    fs::create_directory(dir / "out");
    struct Case {
        std::string command;
        int status;
        std::string output;
    };
    const std::string map = quote(MAPFORGE_BIN), actor = quote(ACTORFORGE_BIN);
    // Each case gives exit status 1 and the exact combined output: the message, then for a path
    // the note that names it and the likely fix.
    const Case cases[] = {
        {map + " '' ''", 1, "ﾌｧｲﾙがありません\n"},
        {map + " " + quote(dir / "chips.bmp") + " " + quote(dir / "none"), 1,
         "ﾌｫﾙﾀﾞがありません\n" + dir / "none" + ": folder not found\n"},
        // Each program names the other's sheet.
        {map + " " + quote(dir / "hero.bmp") + " " + quote(dir / "out"), 1,
         "不正なサイズです。\n" + dir / "hero.bmp" +
             ": not converted: 288 x 256 pixels, a sheet is 480 x 256; "
             "that is the size of a character sheet: convert it with actorforge\n"},
        {actor + " " + quote(dir / "chips.bmp") + " " + quote(dir / "out"), 1,
         "不正なサイズです。\n" + dir / "chips.bmp" +
             ": not converted: 480 x 256 pixels, a sheet is 288 x 256; "
             "that is the size of a map chipset: convert it with mapforge\n"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.command);
        EXPECT_EQ(r.status, c.status) << c.command;
        EXPECT_EQ(r.out, c.output) << c.command;
    }
    // A refused run creates nothing in the target folder.
    EXPECT_TRUE(fs::is_empty(dir / "out"));

    const Result help = run(map + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("SOURCE_FILE TARGET_FOLDER"), std::string::npos);
    // The usage text names the arguments and the status 64 for a usage error.
    EXPECT_NE(help.out.find("64 usage error"), std::string::npos);
    for (const std::string& name : {std::string("mapforge"), std::string("actorforge")}) {
        const Result version = run(quote(name == "mapforge" ? MAPFORGE_BIN : ACTORFORGE_BIN) + " --version");
        EXPECT_EQ(version.status, 0);
        // The version line is the program's name, a blank and CHIPSHIFT_VERSION.
        EXPECT_EQ(version.out, name + " " + CHIPSHIFT_VERSION + "\n");
    }
}

// Everything the program writes to a terminal, with a name that holds a
// newline and an escape sequence.
std::string onTerminal(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers stay valid while args lives, which covers the exec in the child.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int master = -1;
    // forkpty gives the child a new pseudo-terminal as its standard streams, so the program sees a
    // terminal; 127 marks an exec that failed.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    std::string out;
    char buf[4096];
    // Reads until end of file or an error, as when the child's side of the terminal is closed.
    for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(master);
    ::waitpid(pid, nullptr, 0);
    return out;
}

TEST(CommandLine, NamesOnATerminalHaveTheirControlCharactersEscaped) {
    TempDir dir;
    fs::create_directory(dir / "out");
    // The file holds three bytes that make no image, so the program refuses it and names it.
    const std::string name = "bad\n\x1b[31mname.png";
    test::writeFile(dir / name, {'n', 'o', 't'});
    const std::string shown = onTerminal({MAPFORGE_BIN, dir / name, dir / "out"});
    EXPECT_NE(shown.find("bad\\n\\x1B[31mname.png"), std::string::npos) << shown;
    // No raw escape byte reaches the terminal.
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    // Into a pipe or a file the bytes stay as they are.
    const Result piped = run(quote(MAPFORGE_BIN) + " " + quote(dir / name) + " " + quote(dir / "out"));
    // Captured through a pipe, the name appears byte for byte.
    EXPECT_NE(piped.out.find(dir / name), std::string::npos) << piped.out;
}

// The width of a PNG file, from its header.
int pngWidth(const std::string& path) {
    const std::vector<std::uint8_t> bytes = test::readFile(path);
    if (bytes.size() < 24) return -1;
    // A PNG begins with the 8-byte signature, then the header chunk's length and type, 4 bytes
    // each, so its big-endian width is at bytes 16 to 19; fewer than 24 bytes give -1.
    return bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
}

// A copy of mapforge installed under a prefix of its own, with the user's
// configuration folder in the test's folder. Each place holds a template of
// its own width, and the tileset sheet is as wide as its template, so the
// output tells which one was read.
TEST(CommandLine, TheTemplateIsTheFirstOfItsPlacesThatExists) {
    TempDir dir;
    fs::create_directories(dir / "usr/bin");
    // The copy's folder is usr/bin, so the place beside it is usr/bin/moto.bmp and the installed
    // default is usr/share/chipshift/moto.bmp.
    fs::copy_file(MAPFORGE_BIN, dir / "usr/bin/mapforge");
    writePng(sheet(480, 256), dir / "town.png");
    fs::create_directory(dir / "out");
    // Index 0 is the --template file, 1 beside the executable, 2 the configuration folder, 3 the
    // installed default.
    const std::string places[] = {dir / "given.bmp", dir / "usr/bin/moto.bmp", dir / "config/chipshift/moto.bmp",
                                  dir / "usr/share/chipshift/moto.bmp"};
    // Widths 256, 264, 272 and 280: an output 272 pixels wide means place 2 was read.
    const auto widthOf = [](int place) { return 256 + 8 * place; };
    struct Case {
        bool option;  // --template given.bmp
        std::array<bool, 4> present;
        int read;  // the place whose template is read; -1: none
    };
    // Earlier places win even when a later one exists; {false, {false, true, false, true}} reads
    // place 1 with the configuration copy missing. The last case gives the option with its file
    // missing while all others exist, and still reads none.
    const Case cases[] = {
        {false, {false, true, true, true}, 1},  {false, {false, false, true, true}, 2},
        {false, {false, false, false, true}, 3}, {false, {false, true, false, true}, 1},
        {false, {false, false, false, false}, -1}, {true, {true, true, true, true}, 0},
        {true, {false, true, true, true}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << c.present[0] << c.present[1] << c.present[2] << c.present[3]);
        for (int i = 0; i < 4; ++i) {
            // Every place is removed first, so a case sees only the templates it lists.
            fs::remove(places[i]);
            if (!c.present[i]) continue;
            fs::create_directories(fs::path(places[i]).parent_path());
            test::writeBmp(test::makeImage(widthOf(i), 256, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }),
                           places[i]);
        }
        fs::remove(dir / "out/town.png");
        // An absolute XDG_CONFIG_HOME in the test folder makes place 2 the configuration copy;
        // HOME also points into the test folder, so the user's own files never take part.
        const Result r = run("env XDG_CONFIG_HOME=" + quote(dir / "config") + " HOME=" + quote(dir / "home") + " " +
                             quote(dir / "usr/bin/mapforge") + (c.option ? " --template " + quote(places[0]) : "") +
                             " " + quote(dir / "town.png") + " " + quote(dir / "out"));
        if (c.read >= 0) {
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_EQ(pngWidth(dir / "out/town.png"), widthOf(c.read));
        } else if (c.option) {
            // A given template that is missing is named, and no other is used.
            EXPECT_EQ(r.status, 2);
            EXPECT_NE(r.out.find("cannot open " + places[0]), std::string::npos) << r.out;
            EXPECT_FALSE(test::fileExists(dir / "out/town.png"));
        } else {
            EXPECT_EQ(r.status, 2);
            // With no --template, the message lists the three other places in search order, joined
            // by ", ".
            EXPECT_EQ(r.out, "no template moto.bmp found; looked for " + places[1] + ", " + places[2] + ", " +
                                 places[3] + "\n");
            EXPECT_FALSE(test::fileExists(dir / "out/town.png"));
        }
    }
}

TEST(CommandLine, AMessageThatCannotBeWrittenMakesTheStatusNonZero) {
    TempDir dir;
    fs::create_directory(dir / "out");
    test::writeBmp(sheet(480, 256), dir / "town.bmp");
    const std::string map = quote(MAPFORGE_BIN);
    const std::string convert = map + " " + quote(dir / "town.bmp") + " " + quote(dir / "out");
    struct Case {
        std::string command;  // standard error alone is read
        std::string reason;
    };
    const Case cases[] = {
        {"{ " + map + " --version >/dev/full; }", "No space left on device"},
        {"{ " + map + " --help >/dev/full; }", "No space left on device"},
        {"{ " + convert + " >/dev/full; }", "No space left on device"},
        {"{ " + convert + " >&-; }", "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        // The folder is made afresh, so after the loop it holds only the closed-output case's
        // files.
        fs::remove_all(dir / "out");
        fs::create_directory(dir / "out");
        const Result r = run(c.command);
        EXPECT_EQ(r.status, 2) << c.command;
        EXPECT_EQ(r.out, "mapforge: cannot write to standard output: " + c.reason + "\n") << c.command;
    }
    // The conversion itself is whole: a closed standard output lends its
    // number to no output file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 18);
    const std::vector<std::uint8_t> tileset = test::readFile(dir / "out/town.png");
    ASSERT_GE(tileset.size(), 8u);
    EXPECT_EQ(tileset[1], 'P');
    // Writing to /dev/null succeeds, so the status there is 0.
    EXPECT_EQ(run("{ " + map + " --version >/dev/null; }").status, 0);
}

TEST(CommandLine, AConversionNeverReplacesItsOwnSource) {
    TempDir dir;
    writePng(sheet(480, 256), dir / "town.png");
    const auto before = test::readFile(dir / "town.png");
    // Into its own folder, the tileset sheet would be town.png itself.
    const Result r = run(quote(MAPFORGE_BIN) + " " + quote(dir / "town.png") + " " + quote(dir.path()));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(dir / "town.png"), std::string::npos) << r.out;
    EXPECT_EQ(test::readFile(dir / "town.png"), before);
    // The refusal comes before any output is written, not only before the clashing one.
    EXPECT_FALSE(test::fileExists(dir / "town_Auto00.png"));
}

// Every file under folder with its bytes.
std::map<std::string, std::vector<std::uint8_t>> snapshot(const std::string& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().string()] = test::readFile(e.path().string());
    return files;
}

// Standard error alone, as lines.
std::vector<std::string> errorLines(const std::string& command) {
    // 2>&1 is applied before >/dev/null, so standard error goes to the pipe and standard output is
    // thrown away.
    const Result r = run("{ " + command + " 2>&1 >/dev/null; }");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at each newline; text after the last newline is not kept.
    for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.out.substr(start, end - start));
    lines.push_back(std::to_string(r.status));  // the exit status last
    return lines;
}

// town.png and town.bmp: the outputs are town.png's, as a run of it alone
// writes them; town.bmp is passed over, naming it.
TEST(CommandLine, TwoSourcesOfOneNameConvertOnce) {
    // Each program is given a sheet of the width it converts.
    for (const auto& [program, width] : {std::pair{std::string(MAPFORGE_BIN), 480}, {std::string(ACTORFORGE_BIN), 288}}) {
        SCOPED_TRACE(program);
        TempDir dir;
        for (const char* folder : {"in", "out", "alone"}) fs::create_directory(dir / folder);
        writePng(sheet(width, 256), dir / "in/town.png");
        // town.bmp is all one colour, so its outputs would differ from town.png's and the
        // comparison below tells which source was written.
        test::writeBmp(test::makeImage(width, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0x102030u; }),
                       dir / "in/town.bmp");
        const Result r = run(quote(program) + " --folder " + quote(dir / "in") + " " + quote(dir / "out"));
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(dir / "in/town.bmp" + ": passed over: an output would replace an output of " +
                             (dir / "in/town.png") + ", converted before it\n"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(": 2 entries: 1 converted, 1 passed over, completed\n"), std::string::npos) << r.out;
        // A run of town.png alone into another folder gives the outputs the folder run must match
        // file for file.
        EXPECT_EQ(run(quote(program) + " " + quote(dir / "in/town.png") + " " + quote(dir / "alone")).status, 0);
        EXPECT_EQ(snapshot(dir / "out").size(), snapshot(dir / "alone").size());
        for (const auto& [path, bytes] : snapshot(dir / "alone"))
            EXPECT_EQ(test::readFile(dir / ("out/" + fs::path(path).filename().string())), bytes) << path;
    }
}

// --dry-run says on standard error what the folder run then says, entry for
// entry, exits as it does, and writes nothing; with --keep-going too.
TEST(CommandLine, ADryRunSaysWhatTheRunThenDoes) {
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::pair<std::string, int>> sheets;  // name and width; width 0: a damaged file
        bool intoSource;
        std::string status;
        std::string options = "";
        bool writes = true;  // the run converts a sheet
    };
    const Case cases[] = {
        {"good, wrong size, two sources of one name, a damaged file",
         MAPFORGE_BIN, {{"field.png", 480}, {"town.png", 480}, {"town.bmp", 480}, {"narrow.bmp", 300}, {"worn.xyz", 0}},
         false, "2"},
        {"into its own folder", MAPFORGE_BIN, {{"a.png", 480}, {"b.bmp", 480}, {"C.PNG", 480}}, true, "0"},
        {"the other program's sheet", ACTORFORGE_BIN, {{"hero.bmp", 288}, {"town.bmp", 480}}, false, "0"},
        {"damaged files between the others, kept going past",
         MAPFORGE_BIN, {{"field.png", 480}, {"a-worn.xyz", 0}, {"narrow.bmp", 300}, {"town.png", 480}, {"worn.xyz", 0}},
         false, "2", "--keep-going "},
        {"the first palette entry made transparent, sheets without a palette",
         MAPFORGE_BIN, {{"field.png", 480}, {"town.bmp", 480}}, false, "0", "--transparent ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::create_directory(dir / "in");
        fs::create_directory(dir / "out");
        for (const auto& [name, width] : c.sheets) {
            const std::string path = dir / ("in/" + name);
            // For width 0, nine bytes are written under the sheet's name to make the damaged file.
            if (width == 0) test::writeFile(path, {'X', 'Y', 'Z', '1', 1, 0, 1, 0, 0x78});
            else if (name.ends_with(".bmp")) test::writeBmp(sheet(width, 256), path);
            else writePng(sheet(width, 256), path);
        }
        // Converting into the source folder makes outputs that would replace sources.
        const std::string target = c.intoSource ? dir / "in" : dir / "out";
        const std::string paths = quote(dir / "in") + " " + quote(target);
        const auto before = snapshot(dir.path());
        std::vector<std::string> planned = errorLines(quote(c.program) + " " + c.options + "--dry-run --folder " + paths);
        // The dry run leaves every file in the test folder as it was.
        EXPECT_EQ(snapshot(dir.path()), before);
        EXPECT_EQ(planned.back(), c.status);

        std::vector<std::string> done = errorLines(quote(c.program) + " " + c.options + "--folder " + paths);
        // The run's running count is its own.
        std::erase_if(done, [](const std::string& line) { return line.starts_with("処理中..."); });
        ASSERT_GE(done.size(), 2u);
        // The second-to-last line is the summary; the last is the exit status from errorLines.
        // Only the dry run's summary ends in this note.
        done[done.size() - 2] += " (a dry run: nothing was written)";
        EXPECT_EQ(planned, done);
        // The transparency case converts nothing, because neither sheet has a palette, so its
        // folder stays unchanged.
        EXPECT_EQ(snapshot(dir.path()) != before, c.writes);
    }
}

TEST(CommandLine, ADryRunIsForAFolder) {
    const Result r = run(quote(MAPFORGE_BIN) + " --dry-run a.png out");
    // Without --folder, --dry-run is a usage error, status 64, before any path is looked at.
    EXPECT_EQ(r.status, 64);
    EXPECT_TRUE(r.out.starts_with("mapforge: --dry-run needs --folder\n")) << r.out;
}

}  // namespace
}  // namespace chipshift
