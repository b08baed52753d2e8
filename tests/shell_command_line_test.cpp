// The command-line mode in process: argument forms, exit statuses, where the
// texts go, and Ctrl-C as the cancel button of a folder run.
#include "shell/CommandLine.h"
#include "codec/PngWriter.h"
#include "shell/ConsoleInterface.h"
#include "shell/FileOutput.h"
#include "shell/InterruptRequest.h"
#include "shell/OutputName.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Records shared between recordingConvert and the tests. Each conversion that reached a FileOutput
// appends its source path here, in call order. SetUp clears all of them, and some tests clear one
// again between runs.
std::vector<std::string> converted;
std::vector<std::string> convertedWith;  // the template of each conversion
std::vector<int> keyPixelsOf;            // the key pixels of each converted sheet
// When it is nonzero, recordingConvert raises this signal number after writing its output, so the
// run gets the signal while an entry is still in work. Zero means no signal. SetUp resets it to 0.
int signalOnConvert = 0;

// The converter placed in every Program these tests build. It records what it was asked to
// convert, writes a one-byte file at the output name and may raise a signal. The two unnamed Image
// parameters are not used.
void recordingConvert(const Image& source, Image&, Image&, const Template& templ, OutputSink& out) {
    // A run with transparency first makes the outputs once without writing them.
    const auto* written = dynamic_cast<const FileOutput*>(&out);
    // Returning here keeps a non-writing pass out of the records, so each conversion appears
    // exactly once in converted, keyPixelsOf and convertedWith.
    if (!written) return;
    const FileOutput& file = *written;
    converted.push_back(file.sourcePath());
    // Counts the entries of source.keys() that equal 1, the pixels marked as the key colour. For
    // the tests' 4 x 2 all-black sheet, --transparent=000000 gives 8, and a colour that matches
    // nothing gives 0.
    keyPixelsOf.push_back(static_cast<int>(std::count(source.keys().begin(), source.keys().end(), 1)));
    convertedWith.push_back(templ.path());
    // The file is named from the target folder, the source path and ".png". For src/a.bmp with
    // target dst the tests then find dst/a.png.
    test::writeFile(outputName(file.targetFolder(), file.sourcePath(), ".png"), {1});
    // The user presses Ctrl-C (or the system sends SIGTERM or SIGHUP) while
    // this entry is in work.
    if (signalOnConvert) std::raise(signalOnConvert);
}

// Every run uses this description: a 4 x 2 sheet named "fake", converted by recordingConvert, with
// .png as its only output. otherSheet makes a 6 x 2 file be reported as the size of a character
// sheet for "other" (the wide.bmp case).
Program program() {
    Program p;
    p.name = "fake";
    p.sheetWidth = 4;
    p.sheetHeight = 2;
    p.convertSheet = &recordingConvert;
    p.outputSuffixes = {".png"};
    p.otherSheet = Program::OtherSheet{"other", 6, 2, Phrase::HintCharacterSheet};
    return p;
}

struct Outcome {
    int status;
    std::string out, err;
};

// Captures both streams around runCommandLine so the tests can compare the exact texts. The
// template path does not exist on disk, and its string is what convertedWith shows when no
// --template is given.
Outcome run(const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = runCommandLine(program(), Template("/nonexistent/moto.bmp"), args);
    // Called after every run, whatever its status, before the captured texts are collected and
    // before the next run.
    releaseStopSignals();
    std::string out = testing::internal::GetCapturedStdout();
    return {status, out, testing::internal::GetCapturedStderr()};
}

// Each test gets a fresh temporary directory with empty src and dst folders and cleared records.
// dir is declared before src and dst because members are initialised in declaration order, and
// both paths are built from it.
class CommandLine : public testing::Test {
public:
    void SetUp() override {
        converted.clear();
        convertedWith.clear();
        keyPixelsOf.clear();
        signalOnConvert = 0;
        fs::create_directory(src);
        fs::create_directory(dst);
    }
    // Writes a w x 2 RGB24 BMP with every pixel 0. The default width of 4 matches the 4 x 2 sheet,
    // so a width of 3, 5 or 6 gives a file of the wrong size.
    void sheet(const std::string& path, int w = 4) {
        test::writeBmp(test::makeImage(w, 2, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }), path);
    }

    TempDir dir;
    const std::string src = dir / "src";
    const std::string dst = dir / "dst";
};

TEST_F(CommandLine, FolderRunStatusesAndWhereTheTextsGo) {
    sheet(src + "/a.bmp");
    sheet(src + "/b.bmp", 3);
    sheet(src + "/c.PNG");
    // A folder whose name ends in .png, so the run has to tell it apart by its kind and not by its
    // name.
    fs::create_directory(src + "/d.png");
    const std::string count = "処理中...";

    // Standard output: exactly what the window shows (this program passes
    // a wrong size over silently). Standard error: the count, every entry
    // passed over and why, and the summary.
    const Outcome ok = run({"--folder", src, dst});
    EXPECT_EQ(ok.status, kExitCompleted);
    EXPECT_EQ(ok.out, "処理完了\n");
    // Before each of the four entries the count is written on its own line, from 0/4 up to 3/4. A
    // wrong size goes only to stderr, while stdout still shows just the completion text.
    EXPECT_EQ(ok.err, count + "0/4\n" + src + "/c.PNG: passed over: extension \".PNG\" (only \".png\", \".bmp\" and \".xyz\" are read); " +
                          "extensions are matched exactly, in lower case: name it c.png\n" +
                          count + "1/4\n" + src + "/d.png/: passed over: a folder\n" + count + "2/4\n" + count + "3/4\n" +
                          src + "/b.bmp: passed over: 3 x 2 pixels, a sheet is 4 x 2\n" +
                          "fake: 4 entries: 1 converted, 3 passed over, completed\n");
    // Only a.bmp reached the converter. c.PNG was passed over for its upper-case extension, d.png
    // for being a folder and b.bmp for its width.
    EXPECT_EQ(converted, (std::vector<std::string>{src + "/a.bmp"}));

    // A missing source folder is refused before any work. The run writes one window line to stdout
    // and one line starting with the path to stderr.
    const Outcome refused = run({"--folder", dir / "none", dst});
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_EQ(refused.out, "変換元ﾌｫﾙﾀﾞがありません\n");
    EXPECT_EQ(refused.err, dir / "none" + ": folder not found\n");

    // Adding c.png next to c.PNG makes five entries. Its single byte cannot be read as a PNG, so
    // the run stops with kExitError and writes nothing to stdout. The "--" after --folder shows
    // that it may follow the options.
    test::writeFile(src + "/c.png", {'x'});  // not a PNG: ends the run
    const Outcome failed = run({"--folder", "--", src, dst});
    EXPECT_EQ(failed.status, kExitError);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find(src + "/c.png"), std::string::npos) << failed.err;
    // The entry that failed counts among those left: 0 converted + 1 passed over + 4 left = 5
    // entries.
    const std::string summary = "fake: 5 entries: 0 converted, 1 passed over, stopped early by an error (4 left)\n";
    EXPECT_TRUE(failed.err.ends_with(summary)) << failed.err;
}

TEST_F(CommandLine, StandardErrorNamesTheFileOrFolderOfAMessageAndTheLikelyFix) {
    sheet(src + "/a.bmp");
    sheet(src + "/wide.bmp", 6);
    sheet(src + "/odd.bmp", 5);
    sheet(src + "/TOWN.BMP");
    // b.png is a valid 4 x 2 PNG. The case that gives src as the TARGET_FOLDER is therefore
    // refused only because its output would replace this source file.
    writePng(test::makeImage(4, 2, PixelFormat::Rgb24, {}, [](int, int) { return 0u; }), src + "/b.png");
    // A plain file, given where a folder is needed.
    test::writeFile(dir / "file", {1});
    const std::string file = dir / "file";
    struct Case {
        std::vector<std::string> args;
        std::string out, err;
    };
    const Case cases[] = {
        {{src + "/none.bmp", dst}, "ﾌｧｲﾙがありません\n", src + "/none.bmp: file not found\n"},
        {{src, dst},
         "ﾌｧｲﾙがありません\n",
         src + ": a folder, not a file; put --folder before it to convert every sheet in it\n"},
        {{src + "/a.bmp", dst + "/none"}, "ﾌｫﾙﾀﾞがありません\n", dst + "/none: folder not found\n"},
        {{src + "/a.bmp", file}, "ﾌｫﾙﾀﾞがありません\n", file + ": not a folder\n"},
        // The other program's sheet, and a sheet of no program's size.
        {{src + "/wide.bmp", dst},
         "不正なサイズです。\n",
         src + "/wide.bmp: not converted: 6 x 2 pixels, a sheet is 4 x 2; "
               "that is the size of a character sheet: convert it with other\n"},
        {{src + "/odd.bmp", dst}, "不正なサイズです。\n", src + "/odd.bmp: not converted: 5 x 2 pixels, a sheet is 4 x 2\n"},
        {{src + "/TOWN.BMP", dst},
         "不正なサイズです。\n",
         src + "/TOWN.BMP: not converted: extension \".BMP\" (only \".png\", \".bmp\" and \".xyz\" are read); "
               "extensions are matched exactly, in lower case: name it TOWN.bmp\n"},
        {{src + "/b.png", src},
         "変換元ﾌｧｲﾙを上書きするため変換しません: " + src + "/b.png\n",
         src + "/b.png: an output would replace this source file; give another TARGET_FOLDER\n"},
        {{"--folder", file, dst}, "変換元ﾌｫﾙﾀﾞがありません\n", file + ": a file, not a folder; leave out --folder to convert it alone\n"},
        {{"--folder", src, file}, "変換先ﾌｫﾙﾀﾞがありません\n", file + ": not a folder\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, kExitRefused) << testing::PrintToString(c.args);
        EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err) << testing::PrintToString(c.args);
    }
    // Every case was refused before conversion, so the converter was never called.
    EXPECT_TRUE(converted.empty());
}

// A named pipe with a .bmp name. Opening a FIFO for reading blocks until a writer appears, so the
// test expects a refusal by file kind with kExitError and no window text.
TEST_F(CommandLine, AFifoGivenAsTheSourceIsRefusedByItsKindAtOnce) {
    const std::string fifo = src + "/pipe.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Outcome r = run({fifo, dst});
    EXPECT_EQ(r.status, kExitError);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "cannot read " + fifo + ": not a regular file (a FIFO)\n");
}

TEST_F(CommandLine, KeepGoingReportsEachDamagedFileAndGoesOnToTheNext) {
    for (const char* name : {"a.bmp", "c.bmp", "e.bmp"}) sheet(src + "/" + name);
    // Each of these files holds the single byte 'x', so it does not begin with "BM" and fails when
    // it is read as a bitmap.
    for (const char* name : {"b.bmp", "d.bmp"}) test::writeFile(src + "/" + name, {'x'});
    const std::string damaged = ": the file does not begin with \"BM\"\n";

    // With --keep-going the run goes through all five entries and reports each damaged file. It
    // still ends with kExitError, while stdout shows the completion text and the summary counts 2
    // failed.
    const Outcome going = run({"--folder", "--keep-going", src, dst});
    EXPECT_EQ(going.status, kExitError);
    EXPECT_EQ(going.out, "処理完了\n");
    EXPECT_EQ(converted, (std::vector<std::string>{src + "/a.bmp", src + "/c.bmp", src + "/e.bmp"}));
    EXPECT_NE(going.err.find("cannot read Windows bitmap " + src + "/b.bmp" + damaged), std::string::npos) << going.err;
    EXPECT_NE(going.err.find("cannot read Windows bitmap " + src + "/d.bmp" + damaged), std::string::npos) << going.err;
    EXPECT_TRUE(going.err.ends_with("fake: 5 entries: 3 converted, 0 passed over, 2 failed, completed\n")) << going.err;
    // e.bmp comes after both damaged files, so its output shows that work went on past the second
    // failure.
    EXPECT_TRUE(test::fileExists(dst + "/e.png"));

    // Without the option the first damaged file ends the run, as ever.
    converted.clear();
    const Outcome stopped = run({"--folder", src, dst});
    EXPECT_EQ(stopped.status, kExitError);
    EXPECT_EQ(converted, std::vector<std::string>{src + "/a.bmp"});
    // The run stops at b.bmp, which counts among those left: 1 converted + 0 passed over + 4 left
    // = 5.
    EXPECT_TRUE(stopped.err.ends_with("fake: 5 entries: 1 converted, 0 passed over, stopped early by an error (4 left)\n"))
        << stopped.err;

    // Nothing damaged: the option changes nothing.
    fs::remove(src + "/b.bmp");
    fs::remove(src + "/d.bmp");
    // Putting --keep-going before --folder is accepted, so option order among options does not
    // matter here.
    const Outcome clean = run({"--keep-going", "--folder", src, dst});
    EXPECT_EQ(clean.status, kExitCompleted);
    EXPECT_TRUE(clean.err.ends_with("fake: 3 entries: 3 converted, 0 passed over, completed\n")) << clean.err;
}

// For three program names of different lengths, finds the line "  NAME " and the column where its
// description "open the window" starts. It then requires every line indented by 10 or more spaces
// to start its text in that same column, and at least one such line to exist.
TEST(Usage, ADescriptionOnALineOfItsOwnStandsInTheColumnOfTheOthers) {
    for (const char* name : {"m", "mapforge", "actorforge"}) {
        Program p;
        p.name = name;
        const std::string usage = usageText(p, originalWording(), {"en", "ja"});
        const std::string nameLine = "  " + p.name + " ";
        // at is the start of the name line, just after its newline. column is the offset from
        // there to the first non-space after "  NAME ". For "m" the search begins 4 characters
        // into the line.
        const std::size_t at = usage.find("\n" + nameLine) + 1;
        const std::size_t column = usage.find_first_not_of(' ', at + nameLine.size()) - at;
        EXPECT_EQ(usage.substr(at + column, 15), "open the window") << name;
        std::size_t wrapped = 0;
        for (std::size_t line = 0; line < usage.size(); line = usage.find('\n', line) + 1) {
            const std::size_t text = usage.find_first_not_of(' ', line);
            // Lines indented by fewer than 10 spaces, such as headings and option lines, are not
            // checked, and neither are lines of spaces only.
            if (text - line < 10 || usage[text] == '\n') continue;
            EXPECT_EQ(text - line, column) << name << ": " << usage.substr(line, usage.find('\n', line) - line);
            ++wrapped;
        }
        EXPECT_GE(wrapped, 1u) << usage;
        EXPECT_NE(usage.find("--lang LANGUAGE (en or ja)"), std::string::npos) << usage;
        // With its default arguments usageText is given no languages, and then --lang must not
        // appear.
        EXPECT_EQ(usageText(p).find("--lang"), std::string::npos) << "no translations, no --lang";
    }
}

// For each signal, the signal arrives while a.bmp is being converted. a.bmp is finished and its
// output written, b.bmp and c.bmp are not started, and the status is 128 plus the signal number
// (SIGINT, 2, gives 130).
TEST_F(CommandLine, TheFirstSignalFinishesTheEntryInWorkAndEndsWith128PlusItsNumber) {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) sheet(src + "/" + name);
    const std::pair<int, std::string> signals[] = {{SIGINT, "Ctrl-C (SIGINT)"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signo, name] : signals) {
        SCOPED_TRACE(signo);
        converted.clear();
        signalOnConvert = signo;
        const Outcome r = run({"--folder", src, dst});
        EXPECT_EQ(r.status, 128 + signo);
        EXPECT_EQ(converted, std::vector<std::string>{src + "/a.bmp"});
        EXPECT_TRUE(test::fileExists(dst + "/a.png"));
        EXPECT_EQ(r.out, "処理完了\n");
        EXPECT_TRUE(r.err.ends_with("fake: 3 entries: 1 converted, 0 passed over, stopped early by " + name +
                                    " (2 left)\n"))
            << r.err;
        // The usual action is back once the run is over.
        struct sigaction now{};
        ::sigaction(signo, nullptr, &now);
        // sigaction with a null new action only reads the current one. It must be SIG_DFL once the
        // run is over.
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// With a single entry the signal comes during the last one. The summary still says "stopped early"
// with 0 left, in line with the status of 128 + SIGTERM.
TEST_F(CommandLine, ASignalDuringTheLastEntryIsReportedAsAStopAsTheStatusSays) {
    sheet(src + "/a.bmp");
    signalOnConvert = SIGTERM;
    const Outcome r = run({"--folder", src, dst});
    EXPECT_EQ(r.status, 128 + SIGTERM);
    EXPECT_TRUE(r.err.ends_with("fake: 1 entry: 1 converted, 0 passed over, stopped early by SIGTERM (0 left)\n"))
        << r.err;
}

// The working directory is changed to src so that the relative name -x.bmp finds the file. It is
// restored before the checks so later tests start in the original directory.
TEST_F(CommandLine, ADoubleDashLetsAPathBeginWithADash) {
    sheet(src + "/-x.bmp");
    const fs::path before = fs::current_path();
    fs::current_path(src);
    const Outcome option = run({"-x.bmp", dst});
    const Outcome path = run({"--", "-x.bmp", dst});
    fs::current_path(before);
    // Without "--", -x.bmp is read as an unknown option. After "--" it is converted and recorded
    // exactly as given, as a relative path.
    EXPECT_EQ(option.status, kExitUsage);
    EXPECT_EQ(path.status, kExitCompleted) << path.out << path.err;
    // The completion text of a single-file run, which differs from the folder run's text by its
    // final mark.
    EXPECT_EQ(path.out, "処理完了！\n");
    EXPECT_EQ(converted, std::vector<std::string>{"-x.bmp"});
}

// Every case gives kExitUsage and an empty stdout. stderr holds one line that names what was
// wrong, followed by the whole usage text.
TEST_F(CommandLine, AUsageErrorSaysInOneLineWhatWasWrongBeforeTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    // --template with nothing after it, or followed by "--", lacks its FILE, and an empty
    // "--template=" gets the shorter message. --transparent may stand bare or with =RRGGBB, and
    // five digits, a non-hexadecimal digit or an empty value are all rejected.
    const Case cases[] = {
        {{}, "fake: missing SOURCE_FILE and TARGET_FOLDER"},
        {{"--folder", src}, "fake: missing TARGET_FOLDER after \"" + src + "\""},
        {{src, dst, dst}, "fake: too many paths: 3 given, two expected (SOURCE_FILE and TARGET_FOLDER)"},
        {{"--folder", "--folder", src, dst}, "fake: --folder is given twice"},
        {{src, "--folder", dst}, "fake: --folder must come before the paths"},
        {{"-x.bmp", dst}, "fake: unknown option \"-x.bmp\" (put -- before a path that begins with \"-\")"},
        {{"--version", src}, "fake: --version takes no other arguments"},
        {{src, dst, "--template"}, "fake: --template needs a FILE (write --template=FILE for a name that begins with \"-\")"},
        {{"--template", "--", src, dst}, "fake: --template needs a FILE (write --template=FILE for a name that begins with \"-\")"},
        {{"--template=", src, dst}, "fake: --template needs a FILE"},
        {{"--template", "a.bmp", "--template=b.bmp", src, dst}, "fake: --template is given twice"},
        {{"--transparent", src, dst, "--transparent=000000"}, "fake: --transparent is given twice"},
        {{"--transparent=FF00F", src, dst}, "fake: --transparent=FF00F: a colour is six hexadecimal digits, RRGGBB"},
        {{"--transparent=FF00FG", src, dst}, "fake: --transparent=FF00FG: a colour is six hexadecimal digits, RRGGBB"},
        {{"--transparent=", src, dst}, "fake: --transparent=: a colour is six hexadecimal digits, RRGGBB"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.firstLine + "\n" + usageText(program()));
    }
}

TEST_F(CommandLine, TemplateOptionTakesTheTemplateOfEveryRunInEitherForm) {
    sheet(src + "/a.bmp");
    const std::string given = dir / "my moto.bmp";
    // The option may come before, between or after the paths, as two words or joined by "=". The
    // given name contains a space and still arrives as one path.
    const std::vector<std::string> forms[] = {
        {"--template", given, src + "/a.bmp", dst},
        {"--template=" + given, src + "/a.bmp", dst},
        {src + "/a.bmp", "--template=" + given, dst},
        {"--folder", src, dst, "--template", given},
    };
    for (const std::vector<std::string>& args : forms) {
        SCOPED_TRACE(testing::PrintToString(args));
        convertedWith.clear();
        const Outcome r = run(args);
        EXPECT_EQ(r.status, kExitCompleted) << r.err;
        EXPECT_EQ(convertedWith, std::vector<std::string>{given});
    }
    // Without it the runs take the template they were given; after "--" it
    // is a path like any other.
    convertedWith.clear();
    EXPECT_EQ(run({src + "/a.bmp", dst}).status, kExitCompleted);
    EXPECT_EQ(convertedWith, std::vector<std::string>{"/nonexistent/moto.bmp"});
    // After "--", "--template" is a source path that does not exist, so the run is refused instead
    // of failing as a usage error.
    EXPECT_EQ(run({"--", "--template", dst}).status, kExitRefused);
}

TEST_F(CommandLine, TransparentNamesTheKeyColourOrTakesPaletteEntry0) {
    sheet(src + "/a.bmp");  // eight black pixels, no palette
    const std::string a = src + "/a.bmp";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::vector<int> keyPixels;  // of each converted sheet
        std::string outStart, errPart;
    };
    // 000000 and #000000 mark all 8 black pixels. The mixed-case 0a0B0c is accepted but matches
    // none. A bare --transparent asks for palette entry 0, which a 24-bit BMP lacks: a single-file
    // run is refused, and a folder run passes the file over and completes with no conversion.
    // Without the option no pixel is a key.
    const Case cases[] = {
        {{"--transparent=000000", a, dst}, kExitCompleted, {8}, "処理完了！", ""},
        {{a, dst, "--transparent=#000000"}, kExitCompleted, {8}, "処理完了！", ""},
        {{"--folder", src, dst, "--transparent=0a0B0c"}, kExitCompleted, {0}, "", ""},
        {{"--transparent", a, dst}, kExitRefused, {}, a + ": a picture without a palette has no palette entry 0", ""},
        {{"--folder", "--transparent", src, dst}, kExitCompleted, {}, a + ": a picture without a palette",
         a + ": passed over: no palette entry 0 to take the key colour from (name it: --transparent=RRGGBB)\n"},
        {{a, dst}, kExitCompleted, {0}, "処理完了！", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        keyPixelsOf.clear();
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(keyPixelsOf, c.keyPixels);
        EXPECT_TRUE(r.out.starts_with(c.outStart)) << r.out;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
    // After "--" it is a path like any other.
    EXPECT_EQ(run({"--", "--transparent", dst}).status, kExitRefused);
}

TEST(ConsoleText, ControlCharactersAreMadeVisible) {
    // \n, \t and \r become backslash letters, and ESC, BEL and DEL become \xHH in upper-case hex.
    // The two UTF-8 bytes C2 9B (a C1 control) are escaped byte by byte, while C2 A0 is kept. The
    // 5C byte after 83 is kept as is, not treated as a control.
    const std::pair<std::string, std::string> cases[] = {
        {"plain/名前.png", "plain/名前.png"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[2J\x07\x7f", "\\x1B[2J\\x07\\x7F"},
        {"c1 \xc2\x9b in UTF-8, \xc2\xa0 kept", "c1 \\xC2\\x9B in UTF-8, \xc2\xa0 kept"},
        {"\x83\x5c Shift JIS kept", "\x83\x5c Shift JIS kept"},
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(escapeControls(raw), shown);
}

}  // namespace
}  // namespace chipshift
