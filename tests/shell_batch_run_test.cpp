// The folder batch run, driven through the recording user interface: with a
// small stand-in converter for the frame, and with the two real converters.
#include "charchip/CharChipConverter.h"
#include "codec/ImageError.h"
#include "codec/PngWriter.h"
#include "mapchip/MapChipConverter.h"
#include "shell/BatchPlan.h"
#include "shell/BatchRun.h"
#include "shell/ConsoleInterface.h"
#include "shell/FileOutput.h"
#include "shell/OutputName.h"
#include "tests/support/BmpBuilder.h"
#include "tests/support/RecordingInterface.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XyzBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::RecordingInterface;
using test::TempDir;

// The stand-in converter works on 6 x 4 sheets, records what it was given
// and writes one small file per suffix holding the source path.
constexpr int kFakeWidth = 6, kFakeHeight = 4;

// Keeps all its state in static lists, so its convert function can be stored as a plain function
// pointer in Program::convertSheet. The lists grow across every call until SetUp or a test clears
// them.
struct FakeConverter {
    // One element per converted entry, in the order the run called convert. sources holds the
    // source path from the sink; targets holds the target folder text exactly as given, not
    // normalised.
    static inline std::vector<std::string> sources, targets;
    // The output suffixes each entry writes. fakeProgram copies this list into outputSuffixes when
    // it is called, so a test must set it before building the Program.
    static inline std::vector<std::string> suffixes;

    // Has the same signature as the real converters' convertSheet. It checks what the frame hands
    // over, records the entry and writes one file per suffix. The template is ignored.
    static void convert(const Image& source, Image& firstWork, Image& secondWork, const Template&,
                        OutputSink& out) {
        // The runs write through a FileOutput; the fake writes its own files.
        const FileOutput& file = dynamic_cast<const FileOutput&>(out);
        // Read from the sink on every call, so a target folder changed between entries shows up
        // here; TheTargetFolderIsReadAfreshForEveryEntry relies on this.
        const std::string& targetFolder = file.targetFolder();
        const std::string& sourcePath = file.sourcePath();
        // Only the width is checked. Wrong-size entries are passed over by the run and never reach
        // convert.
        EXPECT_EQ(source.width(), kFakeWidth);
        // Every entry gets fresh images: leave the work images dirty to show it.
        EXPECT_TRUE(firstWork.empty() && secondWork.empty());
        // Dirtying both work images makes the emptiness check above fail on any later entry that
        // is handed these same images.
        firstWork = source;
        secondWork = source;
        sources.push_back(sourcePath);
        targets.push_back(targetFolder);
        // Each output's bytes are the source path, so reading an output back tells which entry
        // wrote it last. The check of a.png and a_x.png after each run relies on this.
        for (const std::string& suffix : suffixes)
            test::writeFile(outputName(targetFolder, sourcePath, suffix),
                            std::vector<std::uint8_t>(sourcePath.begin(), sourcePath.end()));
    }
};

// Describes a 6 x 4 sheet program around FakeConverter. reportsWrongSize decides whether a
// passed-over entry of the wrong size adds "message WrongSize" to the log; the passed-over count
// is kept either way.
Program fakeProgram(bool reportsWrongSize) {
    Program p;
    p.name = "fake";
    p.sheetWidth = kFakeWidth;
    p.sheetHeight = kFakeHeight;
    p.convertSheet = &FakeConverter::convert;
    p.outputSuffixes = FakeConverter::suffixes;
    p.reportsWrongSizeInBatch = reportsWrongSize;
    return p;
}

// An RGB sheet whose pixel values come from distinctRgb with seed 3.
Image sheet(int w, int h) {
    return test::makeImage(w, h, PixelFormat::Rgb24, {}, [](int x, int y) { return test::distinctRgb(x, y, 3); });
}

// A picture of the given size in the format its extension claims (an 8-bit
// one for ".xyz"; bitmap bytes for any other extension, which the run never
// reads).
void writeSheet(const std::string& path, int w, int h) {
    // Compares the last four characters exactly, so the test is case-sensitive: "X.PNG" fails both
    // checks and gets bitmap bytes. The size check needs more than four characters, so a bare
    // ".png" also falls through.
    const auto endsWith = [&](const char* ext) { return path.size() > 4 && path.compare(path.size() - 4, 4, ext) == 0; };
    if (endsWith(".png"))
        writePng(sheet(w, h), path);
    else if (endsWith(".xyz"))
        test::writeXyz(test::makeImage(w, h, PixelFormat::Indexed8, test::rampPalette(256),
                                       [](int x, int y) { return std::uint32_t(x + 3 * y) & 0xFF; }),
                       path);
    else
        test::writeBmp(sheet(w, h), path);
}

// The status line for zero-based entry i of n. For example, running(1, 3) is "status BatchRunning
// 1 3", shown for the second of three entries.
std::string running(std::size_t i, std::size_t n) {
    return "status BatchRunning " + std::to_string(i) + " " + std::to_string(n);
}
const std::string kWrongSize = "message WrongSize";

// The whole log of a run that got through: running state, the first pump,
// what happened per entry, the idle state, "処理完了" and the beep.
std::vector<std::string> completedRun(std::initializer_list<std::string> entries) {
    // The run opens with the running state, the red colour and a first pump before any entry. With
    // no entries, for example completedRun({}), the log is just these three, then idle, black,
    // BatchDone and beep.
    std::vector<std::string> log{"running", "colour red", "pump"};
    log.insert(log.end(), entries);
    for (const char* tail : {"idle", "colour black"}) log.emplace_back(tail);
    log.push_back("status BatchDone");
    log.emplace_back("beep");
    return log;
}

// Counts every kind of entry directly in folder, files and folders alike, without going into
// sub-folders.
std::size_t filesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

// Each test gets a fresh TempDir holding the src and dst folders and a 256 x 256 white template.
// Members are initialised in declaration order, so dir must come before src, dst and templ, which
// are built from it.
class BatchRun : public testing::Test {
public:
    // The static lists outlive each test, so they are reset here, and suffixes goes back to the
    // single ".png".
    void SetUp() override {
        FakeConverter::sources.clear();
        FakeConverter::targets.clear();
        FakeConverter::suffixes = {".png"};
        fs::create_directory(src);
        fs::create_directory(dst);
        test::writeBmp(test::makeImage(256, 256, PixelFormat::Rgb24, {}, [](int, int) { return 0xFFFFFFu; }),
                       dir / "moto.bmp");
    }

    // good writes a sheet of exactly 6 x 4, which the fake program converts. wrong, below, writes
    // one column short (5 x 4), which it passes over as the wrong size.
    void good(const std::string& name) { writeSheet(src + "/" + name, kFakeWidth, kFakeHeight); }
    void wrong(const std::string& name) { writeSheet(src + "/" + name, kFakeWidth - 1, kFakeHeight); }
    // A sound bitmap wider than images may be.
    void huge(const std::string& name) {
        // Its width of 5000 is reported later as the entry's width in the passed-over record, with
        // the expected 6 x 4 beside it.
        test::BmpBuilder b;
        b.width = 5000;
        b.height = kFakeHeight;
        // 15000 bytes for each of the four rows is 3 bytes for each of the 5000 pixels, all filled
        // with 0x40.
        b.pixelData.assign(kFakeHeight * 15000, 0x40);
        test::writeFile(src + "/" + name, b.bytes());
    }
    // Turns bare names into full paths in src, in the order given, matching how
    // FakeConverter::sources records them.
    std::vector<std::string> inSource(std::initializer_list<const char*> names) const {
        std::vector<std::string> out;
        for (const char* n : names) out.push_back(src + "/" + n);
        return out;
    }

    TempDir dir;
    const std::string src = dir / "src";
    const std::string dst = dir / "dst";
    const Template templ{dir / "moto.bmp"};
};

TEST_F(BatchRun, CountsConversionsAndPassedOverEntries) {
    struct Case {
        const char* what;
        std::function<void(BatchRun&)> make;
        bool reportsWrongSize;
        // Each name is relative to src, so "more.png/y.png" is the file inside the sub-folder.
        std::vector<std::string> converted;  // names in the source folder
        std::vector<std::string> log;
    };
    // Only the middle sheet is one column short; the case pair that uses it differs only in
    // whether that entry is reported.
    const auto goodWrongGood = [](BatchRun& t) {
        t.good("a.png");
        t.wrong("b.png");
        t.good("c.png");
    };
    // Both files hold a good bitmap, but only the lower-case name is read. The upper-case one
    // still counts as an entry, so the total is 2.
    const auto xpng = [](BatchRun& t) {
        t.good("a.png");
        t.good("X.PNG");
    };
    const auto goodHugeGood = [](BatchRun& t) {
        t.good("a.bmp");
        t.huge("b.bmp");
        t.good("c.bmp");
    };
    // The folder named "more.png" is itself listed as an entry and comes before its own content.
    // Its file y.png is converted, giving 2 entries in all.
    const auto morePng = [](BatchRun& t) {
        fs::create_directory(t.src + "/more.png");
        t.good("more.png/y.png");
    };
    const Case cases[] = {
        {"png before bmp, other extensions ignored",
         [](BatchRun& t) {
             t.good("b.bmp");
             t.good("a.png");
             // The .txt file is not an entry at all, so the run counts 2.
             t.good("c.txt");
         },
         true, {"a.png", "b.bmp"}, completedRun({running(0, 2), "pump", running(1, 2), "pump"})},
        {"all png, then all bmp, then all xyz, whatever the names",
         [](BatchRun& t) {
             // Names are chosen so that alphabetical order would mix extensions. The expected
             // order groups by extension first (png, bmp, xyz), then by name within each group.
             t.good("a.xyz");
             t.good("b.bmp");
             t.good("c.png");
             t.good("d.xyz");
             t.good("e.bmp");
         },
         true, {"c.png", "b.bmp", "e.bmp", "a.xyz", "d.xyz"},
         completedRun({running(0, 5), "pump", running(1, 5), "pump", running(2, 5), "pump", running(3, 5), "pump",
                       running(4, 5), "pump"})},
        {"an empty folder", [](BatchRun&) {}, true, {}, completedRun({})},
        {"wrong size between two good ones, silently", goodWrongGood, false, {"a.png", "c.png"},
         completedRun({running(0, 3), "pump", running(1, 3), "pump", running(2, 3), "pump"})},
        {"wrong size between two good ones, reported", goodWrongGood, true, {"a.png", "c.png"},
         completedRun({running(0, 3), "pump", running(1, 3), kWrongSize, "pump", running(2, 3), "pump"})},
        {"an image over the size limit is of the wrong size, silently", goodHugeGood, false, {"a.bmp", "c.bmp"},
         completedRun({running(0, 3), "pump", running(1, 3), "pump", running(2, 3), "pump"})},
        {"an image over the size limit is of the wrong size, reported", goodHugeGood, true, {"a.bmp", "c.bmp"},
         completedRun({running(0, 3), "pump", running(1, 3), kWrongSize, "pump", running(2, 3), "pump"})},
        {"an upper-case extension is listed but not read, silently", xpng, false, {"a.png"},
         completedRun({running(0, 2), "pump", running(1, 2), "pump"})},
        {"an upper-case extension is listed but not read, reported", xpng, true, {"a.png"},
         completedRun({running(0, 2), "pump", running(1, 2), kWrongSize, "pump"})},
        {"a folder entry is passed over, its contents converted", morePng, false, {"more.png/y.png"},
         completedRun({running(0, 2), "pump", running(1, 2), "pump"})},
        {"a folder entry is reported as the wrong size", morePng, true, {"more.png/y.png"},
         completedRun({running(0, 2), kWrongSize, "pump", running(1, 2), "pump"})},
    };
    // Each case rebuilds src but keeps dst, so outputs pile up in dst across cases. The y.png
    // check after the loop depends on this.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(src);
        fs::create_directory(src);
        FakeConverter::sources.clear();
        c.make(*this);
        // A new interface per case, so the log starts empty and holds only this run's entries.
        RecordingInterface ui(dst);
        // A run with entries passed over, even reported ones, still ends as Completed.
        EXPECT_EQ(runBatch(fakeProgram(c.reportsWrongSize), templ, ui, src), BatchOutcome::Completed);
        std::vector<std::string> converted;
        for (const std::string& name : c.converted) converted.push_back(src + "/" + name);
        EXPECT_EQ(FakeConverter::sources, converted);
        EXPECT_EQ(ui.log, c.log);
    }
    // Entries of sub-folders land in the target folder itself.
    EXPECT_TRUE(test::fileExists(dst + "/y.png"));
}

// All three sources have base name "a" and so the same output names. The png group comes first, so
// a.png is converted and the bmp and xyz entries are passed over, each naming a.png as the earlier
// entry. The check covers only outputs written in the same run: files already in dst do not block,
// which is why run 2 converts again.
TEST_F(BatchRun, AnEntryWhoseOutputsWouldReplaceAnEarlierEntrysIsPassedOver) {
    // Three sources of one name share their output names. Outputs there before the run are replaced as ever, and a
    // second run into the same folder converts again.
    FakeConverter::suffixes = {".png", "_x.png"};
    good("a.xyz");
    good("a.png");
    good("a.bmp");
    // An output already present before the run; the run overwrites it with a.png's output.
    test::writeFile(dst + "/a.png", {'o', 'l', 'd'});
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        FakeConverter::sources.clear();
        RecordingInterface ui(dst);
        EXPECT_EQ(runBatch(fakeProgram(false), templ, ui, src), BatchOutcome::Completed);
        EXPECT_EQ(FakeConverter::sources, inSource({"a.png"}));
        // The message gives the passed-over entry first and the earlier entry second, separated by
        // a space.
        const std::string earlier = " " + src + "/a.png";
        EXPECT_EQ(ui.entriesStartingWith("message"),
                  (std::vector<std::string>{"message WouldReplaceEarlierOutputs " + src + "/a.bmp" + earlier,
                                            "message WouldReplaceEarlierOutputs " + src + "/a.xyz" + earlier}));
        ASSERT_EQ(ui.passedOver.size(), 2u);
        for (const PassedOverEntry& entry : ui.passedOver) {
            EXPECT_EQ(entry.reason, PassedOverEntry::Reason::WouldReplaceOutputs);
            EXPECT_EQ(entry.earlierEntry, src + "/a.png");
        }
        EXPECT_EQ(ui.summaries.at(0).converted, 1u);
        EXPECT_EQ(ui.summaries.at(0).passedOver, 2u);
        // Both outputs hold a.png's path, so the old bytes were replaced and neither passed-over
        // entry wrote to them.
        for (const char* output : {"/a.png", "/a_x.png"}) {
            const auto written = test::readFile(dst + output);
            EXPECT_EQ(std::string(written.begin(), written.end()), src + "/a.png");
        }
    }
}

TEST_F(BatchRun, AnEarlierEntrysOutputsAreKnownHoweverTheTargetFolderIsWritten) {
    // The target folder's text changes between entries to another spelling
    // of the same folder: through a link, and with a trailing "/.".
    fs::create_directory_symlink(dst, dir / "link");
    good("a.png");
    good("a.bmp");
    good("a.xyz");
    RecordingInterface ui(dst);
    // Pump 1 comes before any entry, and pump k after the entry at index k - 2. So the target
    // folder text changes before a.bmp and again before a.xyz. Both spellings name the same folder
    // as dst, and both entries are still caught as clashing with a.png.
    ui.onPump = [&](RecordingInterface& r, int pump) {
        if (pump == 2) r.targetFolder = dir / "link";
        if (pump == 3) r.targetFolder = dst + "/.";
    };
    EXPECT_EQ(runBatch(fakeProgram(false), templ, ui, src), BatchOutcome::Completed);
    EXPECT_EQ(FakeConverter::sources, inSource({"a.png"}));
    ASSERT_EQ(ui.passedOver.size(), 2u);
    EXPECT_EQ(ui.passedOver[0].earlierEntry, src + "/a.png");
    EXPECT_EQ(ui.passedOver[1].earlierEntry, src + "/a.png");
}

TEST_F(BatchRun, CancelStopsAfterTheEntryInWork) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;  // "w" marks a wrong-size entry
        int cancelAtPump;                  // 0: never; -1: a stale request before the run
        bool everyEntry;                   // the command line's rule instead of the window's
        std::vector<std::string> converted;
        std::size_t visited;               // entries converted or passed over
        bool stoppedEarly;
    };
    // Under the window's rule, a cancel request is checked only after a converted entry. The entry
    // whose pump raised it still counts, so a request at pump 3 keeps 1.png and 2.png. A request
    // at pump 1 still lets the first converted entry through.
    const Case cases[] = {
        {"cancel during the second of five", {"1.png", "2.png", "3.png", "4.png", "5.png"}, 3, false,
         {"1.png", "2.png"}, 2, true},
        {"cancel before the first entry", {"1.png", "2.png", "3.png"}, 1, false, {"1.png"}, 1, true},
        {"the request is looked at only after a converted entry", {"1w.png", "2w.png", "3.png", "4.png"}, 1, false,
         {"3.png"}, 3, true},
        {"a request before the run asks nothing of it", {"1.png", "2.png"}, -1, false, {"1.png", "2.png"}, 2, false},
        {"cancel after the last entry is no early stop", {"1.png", "2.png"}, 3, false, {"1.png", "2.png"}, 2, false},
        // The command line looks after every entry, passed over or not,
        // and before the first.
        {"every entry: cancel during a passed-over entry", {"1w.png", "2w.png", "3.png", "4.png"}, 2, true, {}, 1,
         true},
        {"every entry: cancel before the first entry", {"1.png", "2.png"}, 1, true, {}, 0, true},
        {"every entry: cancel during the second of five", {"1.png", "2.png", "3.png", "4.png", "5.png"}, 3, true,
         {"1.png", "2.png"}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(src);
        fs::create_directory(src);
        FakeConverter::sources.clear();
        // An entry name containing "w" is written one column short, so the run passes it over
        // instead of converting it.
        for (const std::string& e : c.entries) (e.find('w') != std::string::npos ? wrong(e) : good(e));
        RecordingInterface ui(dst);
        ui.cancelAtEveryEntry = c.everyEntry;
        if (c.cancelAtPump < 0) ui.requestCancel();
        // The run holds a cancel token for every pump. A request made before the run (cancelAtPump
        // -1) is ignored, and the run ends as Completed.
        ui.onPump = [&](RecordingInterface& r, int pump) {
            EXPECT_TRUE(r.cancelTokenHeld());
            if (pump == c.cancelAtPump) r.requestCancel();
        };
        EXPECT_EQ(runBatch(fakeProgram(true), templ, ui, src), BatchOutcome::Completed);
        std::vector<std::string> converted;
        for (const std::string& name : c.converted) converted.push_back(src + "/" + name);
        EXPECT_EQ(FakeConverter::sources, converted);
        // Whether cancelled or not, the log ends with BatchDone and the beep.
        const std::vector<std::string> tail(ui.log.end() - 2, ui.log.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"status BatchDone", "beep"}));
        ASSERT_EQ(ui.summaries.size(), 1u);
        EXPECT_EQ(ui.summaries[0].converted, converted.size());
        // visited counts converted plus passed-over entries. Under the command line's rule, a
        // cancel at pump 2 stops after the passed-over 1w.png, giving 1 visited and none
        // converted.
        EXPECT_EQ(ui.summaries[0].converted + ui.summaries[0].passedOver, c.visited);
        EXPECT_EQ(ui.summaries[0].ending,
                  c.stoppedEarly ? BatchSummary::Ending::Cancelled : BatchSummary::Ending::Completed);
        EXPECT_FALSE(ui.cancelTokenHeld());  // the run took its token back
    }
}

TEST_F(BatchRun, ReportsEveryEntryPassedOverAndHowTheRunEnded) {
    FakeConverter::suffixes = {".png"};
    good("a.bmp");
    wrong("b.bmp");
    huge("c.bmp");
    // An upper-case extension is passed over as NotRead, and the record keeps ".PNG" as its
    // extension.
    good("D.PNG");
    // A folder entry is also NotRead; its path gets a trailing "/" and its extension is empty.
    fs::create_directory(src + "/e.png");
    good("s.png");
    // The target is src itself. s.png's own output would be s.png, and s.bmp's ".png" output would
    // also be src/s.png. Both are WouldReplaceSource and name that file.
    good("s.bmp");  // its output would replace the source s.png (into the source folder)
    RecordingInterface ui(src);
    EXPECT_EQ(runBatch(fakeProgram(false), templ, ui, src), BatchOutcome::Completed);
    using Reason = PassedOverEntry::Reason;
    // extensionOrReplaced is compared with the extension for NotRead entries and with the replaced
    // source for the others.
    struct Seen {
        std::string name;
        Reason reason;
        int width, height;
        std::string extensionOrReplaced;
    };
    // Records follow entry order: the png group (D.PNG sorts before e.png and s.png, upper case
    // first), then the bmp group. The one converted entry, a.bmp, leaves no record.
    const std::vector<Seen> expected = {
        {"D.PNG", Reason::NotRead, 0, 0, ".PNG"},
        {"e.png/", Reason::NotRead, 0, 0, ""},
        {"s.png", Reason::WouldReplaceSource, 0, 0, src + "/s.png"},
        {"b.bmp", Reason::WrongSize, kFakeWidth - 1, kFakeHeight, ""},
        {"c.bmp", Reason::WrongSize, 5000, kFakeHeight, ""},
        {"s.bmp", Reason::WouldReplaceSource, 0, 0, src + "/s.png"},
    };
    ASSERT_EQ(ui.passedOver.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PassedOverEntry& got = ui.passedOver[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(got.path, src + "/" + expected[i].name);
        EXPECT_EQ(got.reason, expected[i].reason);
        EXPECT_EQ(got.width, expected[i].width);
        EXPECT_EQ(got.height, expected[i].height);
        if (got.reason == Reason::WrongSize) {
            EXPECT_EQ(got.expectedWidth, kFakeWidth);
            EXPECT_EQ(got.expectedHeight, kFakeHeight);
        }
        EXPECT_EQ(got.reason == Reason::NotRead ? got.extension : got.replacedSource, expected[i].extensionOrReplaced);
    }
    ASSERT_EQ(ui.summaries.size(), 1u);
    // Every listed entry counts, including the folder and the unread upper-case one: 1 converted
    // plus 6 passed over makes 7.
    EXPECT_EQ(ui.summaries[0].entries, 7u);
    EXPECT_EQ(ui.summaries[0].converted, 1u);  // a.bmp
    EXPECT_EQ(ui.summaries[0].passedOver, 6u);
    EXPECT_EQ(ui.summaries[0].ending, BatchSummary::Ending::Completed);

    // An error and a lost target folder end the run early; both are reported.
    fs::remove_all(src);
    fs::create_directory(src);
    good("a.png");
    // A one-byte ".png" cannot be read, so the run throws on b.png. It still reports a summary
    // with a.png counted and ending Error.
    test::writeFile(src + "/b.png", {'x'});
    RecordingInterface failing(dst);
    EXPECT_THROW(runBatch(fakeProgram(false), templ, failing, src), ImageError);
    ASSERT_EQ(failing.summaries.size(), 1u);
    EXPECT_EQ(failing.summaries[0].converted, 1u);
    EXPECT_EQ(failing.summaries[0].ending, BatchSummary::Ending::Error);
    fs::remove(src + "/b.png");
    good("b.png");
    RecordingInterface lost(dst);
    // Clearing the text after the first entry makes the run end with TargetFolderLost and a
    // NoTargetFolder ending.
    lost.onPump = [](RecordingInterface& r, int pump) {
        if (pump == 2) r.targetFolder.clear();
    };
    EXPECT_EQ(runBatch(fakeProgram(false), templ, lost, src), BatchOutcome::TargetFolderLost);
    ASSERT_EQ(lost.summaries.size(), 1u);
    EXPECT_EQ(lost.summaries[0].ending, BatchSummary::Ending::NoTargetFolder);
}

// The target changes to other + "/" after a.png. The converter receives that exact text, trailing
// slash included, and b.png's output lands there.
TEST_F(BatchRun, TheTargetFolderIsReadAfreshForEveryEntry) {
    good("a.png");
    good("b.png");
    const std::string other = dir / "other";
    fs::create_directory(other);
    RecordingInterface ui(dst);
    ui.onPump = [&](RecordingInterface& r, int pump) {
        if (pump == 2) r.targetFolder = other + "/";
    };
    runBatch(fakeProgram(true), templ, ui, src);
    EXPECT_EQ(FakeConverter::targets, (std::vector<std::string>{dst, other + "/"}));
    EXPECT_TRUE(test::fileExists(dst + "/a.png"));
    EXPECT_TRUE(test::fileExists(other + "/b.png"));
}

TEST_F(BatchRun, ATargetFolderThatNoLongerExistsEndsTheRunAtThatEntry) {
    good("a.png");
    good("b.png");
    good("c.png");
    struct Case {
        const char* what;
        std::function<std::string(BatchRun&)> edit;  // the target folder text from the second entry on
    };
    // Each edit leaves a target text that does not name an existing folder: empty, a path with its
    // last character cut off, a removed folder, or a file.
    const Case cases[] = {
        {"emptied", [](BatchRun&) { return std::string(); }},
        {"half-typed", [](BatchRun& t) { return t.dst.substr(0, t.dst.size() - 1); }},
        {"removed", [](BatchRun& t) { fs::remove_all(t.dst); return t.dst; }},
        {"a file", [](BatchRun& t) { return t.dir / "moto.bmp"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // dst is rebuilt each case because the "removed" edit deletes it.
        fs::remove_all(dst);
        fs::create_directory(dst);
        FakeConverter::sources.clear();
        RecordingInterface ui(dst);
        ui.onPump = [&](RecordingInterface& r, int pump) {
            // Pump 2 follows a.png, so the second entry is the first to see the edited text.
            if (pump == 2) r.targetFolder = c.edit(*this);
        };
        EXPECT_EQ(runBatch(fakeProgram(true), templ, ui, src), BatchOutcome::TargetFolderLost);
        EXPECT_EQ(FakeConverter::sources, inSource({"a.png"}));
        // Ended as an error ends it: idle controls, the count kept, no beep.
        EXPECT_EQ(ui.log, (std::vector<std::string>{"running", "colour red", "pump", running(0, 3), "pump",
                                                    running(1, 3), "idle", "colour black",
                                                    "message NoTargetFolder"}));
    }
    // The emptied target text must not have led to b.png being written at the root of the file
    // system.
    EXPECT_FALSE(test::fileExists("/b.png"));
}

TEST_F(BatchRun, FolderChecksRefuseWithoutTouchingTheWindow) {
    const std::string missing = dir / "missing";
    struct Case {
        std::string source, target;
        const char* message;
    };
    // The source is checked first, so with both texts empty the message is NoSourceFolder. A
    // trailing "/" on the source does not make it refuse.
    const Case cases[] = {
        {"", "", "NoSourceFolder"},
        {missing, dst, "NoSourceFolder"},
        {src + "/", missing, "NoTargetFolder"},
        {src, "", "NoTargetFolder"},
    };
    // The source has a convertible sheet, so a refusal comes from the folder checks alone.
    good("a.png");
    for (const Case& c : cases) {
        RecordingInterface ui(c.target);
        EXPECT_EQ(runBatch(fakeProgram(true), templ, ui, c.source), BatchOutcome::Refused);
        EXPECT_EQ(ui.log, std::vector<std::string>{std::string("message ") + c.message});
        // A refused batch never ran: no token was handed over, no end reported.
        EXPECT_TRUE(ui.summaries.empty());
    }
    EXPECT_TRUE(FakeConverter::sources.empty());
}

TEST_F(BatchRun, AnUnreadableEntryEndsTheRunWithTheControlsIdle) {
    good("a.png");
    // Bytes that are not a PNG make reading b.png throw. The log stops after b.png's status line
    // with the idle controls, with no pump, BatchDone or beep, and c.png is never reached.
    test::writeFile(src + "/b.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    good("c.png");
    RecordingInterface ui(dst);
    EXPECT_THROW(runBatch(fakeProgram(true), templ, ui, src), ImageError);
    EXPECT_EQ(FakeConverter::sources, inSource({"a.png"}));
    EXPECT_EQ(ui.log, (std::vector<std::string>{"running", "colour red", "pump", running(0, 3), "pump",
                                                running(1, 3), "idle", "colour black"}));
}

TEST_F(BatchRun, AnOutputNameTooLongForTheFileSystemEndsTheRunBeforeAnyOfItsOutputs) {
    FakeConverter::suffixes = {".png", "_Auto00.png"};
    // 245 + 4 = 249 bytes for ".png" and 245 + 11 = 256 for "_Auto00.png". Since neither of this
    // entry's two outputs is written, all output names are checked before the first write.
    const std::string longBase(245, 'n');  // fits with ".png", not with "_Auto00.png"
    good("a.png");
    good(longBase + ".png");
    RecordingInterface ui(dst);
    try {
        runBatch(fakeProgram(true), templ, ui, src);
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        EXPECT_EQ(std::string(e.what()), dst + "/" + longBase + "_Auto00.png: cannot create the file (File name too long)");
    }
    EXPECT_EQ(FakeConverter::sources, inSource({"a.png"}));
    // Only a.png and a_Auto00.png exist in dst; the long entry's ".png" output, short enough on
    // its own, is absent.
    EXPECT_EQ(filesIn(dst), 2u);  // a.png's two outputs only
}

// Order is a.png, b_x.png, then b.bmp, c.bmp. a.png and b_x.png would each overwrite themselves,
// and b.bmp's "_x.png" output is the source b_x.png, so only c.bmp, whose outputs c.png and
// c_x.png are not sources, is converted.
TEST_F(BatchRun, AnEntryWhoseOutputsWouldReplaceASourceIsPassedOver) {
    // Into its own folder: a.png's output would be a.png itself, and
    // b.bmp's second output would be the source b_x.png.
    FakeConverter::suffixes = {".png", "_x.png"};
    good("a.png");
    good("b.bmp");
    good("b_x.png");
    good("c.bmp");
    const auto before = test::readFile(src + "/a.png");
    RecordingInterface ui(src);
    EXPECT_EQ(runBatch(fakeProgram(true), templ, ui, src), BatchOutcome::Completed);
    EXPECT_EQ(FakeConverter::sources, inSource({"c.bmp"}));
    const std::string replace = "message WouldReplaceSource ";
    EXPECT_EQ(ui.log, completedRun({running(0, 4), replace + src + "/a.png", "pump", running(1, 4),
                                    replace + src + "/b_x.png", "pump", running(2, 4), replace + src + "/b_x.png",
                                    "pump", running(3, 4), "pump"}));
    // The passed-over source keeps its bytes, so none of its outputs was written over it.
    EXPECT_EQ(test::readFile(src + "/a.png"), before);
}

// The real converters behind the same frame.
struct RealProgram {
    // program is run as is. width is the sheet width it converts, and otherWidth is the other
    // program's sheet width, used to make an entry it passes over.
    Program program;
    int width, otherWidth;
};

// mapforge passes wrong-size entries over silently (last field false); actorforge, below, reports
// them.
RealProgram mapforge() {
    return {{"mapforge", "", mapchip::kSheetWidth, mapchip::kSheetHeight, &mapchip::convertSheet,
             suffixList(mapchip::kOutputSuffixes), false},
            mapchip::kSheetWidth, charchip::kSheetWidth};
}
RealProgram actorforge() {
    return {{"actorforge", "", charchip::kSheetWidth, charchip::kSheetHeight, &charchip::convertSheet,
             suffixList(charchip::kOutputSuffixes), true},
            charchip::kSheetWidth, mapchip::kSheetWidth};
}

// b.png has the other program's width, so each program converts only a.png and c.bmp and writes
// one file per suffix for each of them.
TEST_F(BatchRun, RealConvertersPassOverTheOtherProgramsSheet) {
    for (const RealProgram& real : {mapforge(), actorforge()}) {
        SCOPED_TRACE(real.program.name);
        fs::remove_all(src);
        fs::remove_all(dst);
        fs::create_directory(src);
        fs::create_directory(dst);
        writeSheet(src + "/a.png", real.width, 256);
        writeSheet(src + "/b.png", real.otherWidth, 256);
        writeSheet(src + "/c.bmp", real.width, 256);
        RecordingInterface ui(dst);
        EXPECT_EQ(runBatch(real.program, templ, ui, src), BatchOutcome::Completed);
        EXPECT_EQ(ui.entriesStartingWith("message"),
                  real.program.reportsWrongSizeInBatch ? std::vector<std::string>{kWrongSize}
                                                       : std::vector<std::string>{});
        EXPECT_EQ(filesIn(dst), 2 * real.program.outputSuffixes.size());
        for (const std::string& suffix : real.program.outputSuffixes) {
            EXPECT_TRUE(test::fileExists(outputName(dst, "a", suffix)));
            EXPECT_TRUE(test::fileExists(outputName(dst, "c", suffix)));
        }
    }
}

TEST_F(BatchRun, RealConverterIntoTheSourceFolderKeepsTheSource) {
    // Into the source folder, the ".png" output of town.png would be town.png itself. The whole
    // entry is passed over, so none of its other outputs is written, while field.bmp gets all of
    // its outputs.
    writeSheet(src + "/town.png", mapchip::kSheetWidth, 256);
    writeSheet(src + "/field.bmp", mapchip::kSheetWidth, 256);
    const auto before = test::readFile(src + "/town.png");
    RecordingInterface ui(src);
    EXPECT_EQ(runBatch(mapforge().program, templ, ui, src), BatchOutcome::Completed);
    EXPECT_EQ(ui.entriesStartingWith("message"),
              std::vector<std::string>{"message WouldReplaceSource " + src + "/town.png"});
    EXPECT_EQ(test::readFile(src + "/town.png"), before);
    EXPECT_FALSE(test::fileExists(src + "/town_Auto00.png"));
    EXPECT_TRUE(test::fileExists(src + "/field_Anime2.png"));
}

TEST_F(BatchRun, ANameThatIsNotUtf8KeepsItsBytesInTheOutputs) {
    // Two raw bytes that are not valid UTF-8. Each output name must keep them unchanged before its
    // suffix, and the run logs no message.
    const std::string name = "\x83\x5c";
    writeSheet(src + "/" + name + ".png", charchip::kSheetWidth, 256);
    RecordingInterface ui(dst);
    EXPECT_EQ(runBatch(actorforge().program, templ, ui, src), BatchOutcome::Completed);
    EXPECT_TRUE(ui.entriesStartingWith("message").empty());
    for (const std::string& suffix : suffixList(charchip::kOutputSuffixes))
        EXPECT_TRUE(test::fileExists(dst + "/" + name + suffix)) << suffix;
}

}  // namespace
}  // namespace chipshift

namespace chipshift {
namespace {

// Every file under folder with its bytes.
std::map<std::string, std::vector<std::uint8_t>> snapshot(const std::string& folder) {
    // Maps each regular file's full path, in all sub-folders, to its bytes. Comparing two
    // snapshots shows whether any file was added, removed or changed.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().string()] = test::readFile(e.path().string());
    return files;
}

// Compares plan and run by the printed line of each passed-over entry rather than by field.
std::vector<std::string> linesOf(const std::vector<PassedOverEntry>& entries) {
    std::vector<std::string> lines;
    for (const PassedOverEntry& entry : entries) lines.push_back(passedOverLine(entry));
    return lines;
}

// The plan of a folder says what the run then does with it, entry for entry,
// and writes nothing.
TEST_F(BatchRun, ThePlanOfAFolderIsWhatTheRunThenDoes) {
    struct Case {
        const char* what;
        std::function<void(BatchRun&)> make;
        bool intoSource;
        const char* failedEntry;  // the entry an error ends the run at, if any
    };
    const Case cases[] = {
        {"good sheets, wrong sizes, extensions, a folder entry and sources of one name",
         [](BatchRun& t) {
             t.good("a.png");
             t.wrong("b.png");
             t.good("X.PNG");
             fs::create_directory(t.src + "/more.png");
             t.good("more.png/y.png");
             t.good("a.bmp");
             t.good("a.xyz");
             t.huge("h.bmp");
         },
         false, nullptr},
        {"into its own folder",
         [](BatchRun& t) {
             t.good("a.png");
             t.good("b.bmp");
             t.good("b_x.png");
             t.good("c.bmp");
         },
         true, nullptr},
        {"a damaged file ends it",
         [](BatchRun& t) {
             t.good("a.png");
             test::writeFile(t.src + "/b.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
             t.good("c.png");
         },
         false, "b.png"},
        {"an output name too long ends it",
         [](BatchRun& t) {
             t.good("a.png");
             // 250 + 4 = 254 bytes with ".png" and 250 + 6 = 256 with "_x.png". failedEntry "nnn"
             // matches by prefix only.
             t.good(std::string(250, 'n') + ".png");  // fits with ".png", not with "_x.png"
         },
         false, "nnn"},
    };
    // Set once for every case; fakeProgram inside the loop copies it each time.
    FakeConverter::suffixes = {".png", "_x.png"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(src);
        fs::remove_all(dst);
        fs::create_directory(src);
        fs::create_directory(dst);
        c.make(*this);
        const std::string target = c.intoSource ? src : dst;
        const Program program = fakeProgram(false);

        // The snapshot covers the whole temporary folder, src, dst and the template alike, so any
        // write by planBatch would show.
        const auto before = snapshot(dir.path());
        const BatchPlan plan = planBatch(program, templ, src, target);
        EXPECT_EQ(snapshot(dir.path()), before);
        ASSERT_EQ(plan.status, BatchPlan::Status::Ready);

        RecordingInterface ui(target);
        std::optional<Report> error;
        // Any exception from the run is turned into a Report so it can be compared with the error
        // the plan predicted.
        try {
            runBatch(program, templ, ui, src);
        } catch (const std::exception& e) {
            error = reportOf(e);
        }
        ASSERT_EQ(ui.summaries.size(), 1u);
        EXPECT_EQ(linesOf(plan.passedOver), linesOf(ui.passedOver));
        EXPECT_EQ(plan.summary.entries, ui.summaries[0].entries);
        EXPECT_EQ(plan.summary.converted, ui.summaries[0].converted);
        EXPECT_EQ(plan.summary.passedOver, ui.summaries[0].passedOver);
        EXPECT_EQ(plan.summary.ending, ui.summaries[0].ending);
        // The plan's converted count must equal the number of times the converter was actually
        // called.
        EXPECT_EQ(plan.summary.converted, FakeConverter::sources.size());
        ASSERT_EQ(error.has_value(), c.failedEntry != nullptr);
        if (error) {
            EXPECT_EQ(plan.error, *error);
            EXPECT_TRUE(plan.failedEntry.starts_with(src + "/" + c.failedEntry)) << plan.failedEntry;
        }
        // SetUp does not run between cases, so the recorded sources are cleared by hand.
        FakeConverter::sources.clear();
    }
}

TEST_F(BatchRun, ThePlanRefusesAsTheRunDoesAndStopsWhenStale) {
    good("a.png");
    EXPECT_EQ(planBatch(fakeProgram(false), templ, dir / "none", dst).status, BatchPlan::Status::NoSourceFolder);
    EXPECT_EQ(planBatch(fakeProgram(false), templ, src, "").status, BatchPlan::Status::NoTargetFolder);
    // A fifth argument returning true makes the plan stop with status Cancelled instead of Ready.
    EXPECT_EQ(planBatch(fakeProgram(false), templ, src, dst, [] { return true; }).status,
              BatchPlan::Status::Cancelled);
}

}  // namespace
}  // namespace chipshift
