// Both programs as real child processes, stopped by SIGINT, SIGTERM and SIGHUP
// at random points: no temporary file is ever left behind, a batch stopped by
// one signal leaves every entry with all of its outputs or none, and the
// program dies by the signal, so that a shell's loop around it stops.
#include "codec/PngWriter.h"
#include "image/Image.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SignalledRuns.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::exitedNormally;
using test::killedBy;
using test::kStopSignals;
using test::outputsIn;

// A program whose running count can be awaited.
class Child : public ChildProcess {
public:
    using ChildProcess::ChildProcess;
    // Until the running count has shown entry n (that is, n entries are
    // done), or to the end of standard error.
    void awaitCount(int n) { awaitText("処理中..." + std::to_string(n) + "/"); }
};

class Signals : public test::SignalledRuns {
public:
    Signals() : SignalledRuns(kSheets, 7, 20240611) {}

    std::vector<std::string> batch(const std::string& out) const { return {ACTORFORGE_BIN, "--folder", src, out}; }
    std::vector<std::string> single(const std::string& out) const { return {MAPFORGE_BIN, chipset, out}; }

    // How long a whole run of args takes here, to spread the signals over it.
    static std::chrono::microseconds duration(const std::vector<std::string>& args) {
        const auto start = std::chrono::steady_clock::now();
        Child(args).wait();
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }

    static constexpr int kSheets = 4;
    static constexpr int kTries = 20;
};

TEST_F(Signals, OneSignalInABatchFinishesTheSheetInWork) {
    const auto perSheet = duration(batch(target())) / kSheets;
    for (int t = 0; t < kTries; ++t) {
        const int signo = anySignal();
        const int after = std::uniform_int_distribution<int>(1, kSheets - 1)(random);
        SCOPED_TRACE("try " + std::to_string(t) + ": signal " + std::to_string(signo) + " after entry " +
                     std::to_string(after));
        const std::string out = target();
        Child child(batch(out));
        child.awaitCount(after);
        sleepUpTo(perSheet);
        child.signal(signo);
        const int status = child.wait();
        const test::FolderOutputs outputs = outputsIn(out);
        const auto& sets = outputs.perSheet;
        // Done before the signal came, or stopped after the sheet in work;
        // the summary says which.
        EXPECT_TRUE(killedBy(status, signo) || (exitedNormally(status) && sets.size() == kSheets)) << status;
        const bool saysStopped = child.errorText().find(", stopped early by ") != std::string::npos;
        const bool saysCompleted = child.errorText().find(" passed over, completed\n") != std::string::npos;
        EXPECT_TRUE(exitedNormally(status) ? saysCompleted && !saysStopped : saysStopped && !saysCompleted)
            << child.errorText();
        EXPECT_EQ(outputs.hidden, std::vector<std::string>{});
        EXPECT_EQ(outputs.empty, std::vector<std::string>{});
        EXPECT_GE(sets.size(), std::size_t(after));
        for (const auto& [sheet, files] : sets) EXPECT_EQ(files, 8) << sheet;
    }
}

TEST_F(Signals, ASecondSignalOrOneInASingleRunRemovesTheFileInFlight) {
    const auto perSheet = duration(batch(target())) / kSheets;
    const auto wholeSingle = duration(single(target()));
    for (int t = 0; t < kTries; ++t) {
        SCOPED_TRACE("try " + std::to_string(t));
        {
            const std::string out = target();
            Child child(batch(out));
            child.awaitCount(std::uniform_int_distribution<int>(1, kSheets - 1)(random));
            const int first = anySignal(), second = anySignal();
            sleepUpTo(perSheet);
            child.signal(first);
            sleepUpTo(perSheet / 4);
            child.signal(second);
            const int status = child.wait();
            EXPECT_TRUE(killedBy(status, second) || killedBy(status, first) || exitedNormally(status)) << status;
            const test::FolderOutputs outputs = outputsIn(out);
            EXPECT_EQ(outputs.hidden, std::vector<std::string>{});
            EXPECT_EQ(outputs.empty, std::vector<std::string>{});
        }
        {
            const std::string out = target();
            const int signo = anySignal();
            Child child(single(out));
            sleepUpTo(wholeSingle);
            child.signal(signo);
            const int status = child.wait();
            EXPECT_TRUE(killedBy(status, signo) || exitedNormally(status)) << status;
            const test::FolderOutputs outputs = outputsIn(out);
            EXPECT_EQ(outputs.hidden, std::vector<std::string>{});
            EXPECT_EQ(outputs.empty, std::vector<std::string>{});
        }
    }
}

TEST_F(Signals, AnInheritedIgnoreIsKept) {
    // Started with nohup (SIGHUP ignored) and from a script with "&" (SIGINT
    // ignored): those signals do not stop the batch.
    for (const int signo : {SIGINT, SIGHUP}) {
        const std::string out = target();
        Child child(batch(out), {SIGINT, SIGHUP});
        child.awaitCount(1);
        child.signal(signo);
        const int status = child.wait();
        EXPECT_TRUE(exitedNormally(status)) << signo << ": " << status;
        EXPECT_EQ(outputsIn(out).perSheet.size(), std::size_t(kSheets));
    }
}

TEST_F(Signals, ASignalIsActedOnAtTheNextEntryEvenWhenEntriesArePassedOver) {
    // Thirty large pictures that are no sheet (links to one file), then a
    // sheet: Ctrl-C during the pictures stops the run before the sheet.
    const std::string many = dir / "many";
    fs::create_directory(many);
    std::uint32_t state = 3;
    writePng(test::makeImage(1500, 1500, PixelFormat::Rgb24, {},
                             [&](int, int) { return (state = state * 1664525u + 1013904223u) >> 8; }),
             many + "/big00.png");
    for (int i = 1; i < 30; ++i)
        fs::create_hard_link(many + "/big00.png", many + "/big" + std::to_string(10 + i) + ".png");
    fs::copy_file(src + "/s0.bmp", many + "/zz.bmp");
    const std::string out = target();
    Child child({ACTORFORGE_BIN, "--folder", many, out});
    child.awaitCount(1);
    child.signal(SIGINT);
    const int status = child.wait();
    EXPECT_TRUE(killedBy(status, SIGINT)) << status;
    EXPECT_TRUE(fs::is_empty(out));
    EXPECT_NE(child.errorText().find("0 converted"), std::string::npos) << child.errorText();
    EXPECT_NE(child.errorText().find("stopped early by Ctrl-C"), std::string::npos) << child.errorText();
}

TEST_F(Signals, CtrlCStopsAShellLoopAroundTheBatch) {
    // Ctrl-C reaches the whole foreground job: the shell and the program.
    // The shell runs its loop on when the program merely exits, even with
    // 130; it stops only when the program was killed by SIGINT.
    const std::string out = dir / "loop";
    for (const char* n : {"1", "2", "3"}) fs::create_directories(out + "/" + n);
    const std::string script = "for n in 1 2 3; do \"$0\" --folder \"$1\" \"$2/$n\"; done";
    Child shell({"/bin/bash", "-c", script, ACTORFORGE_BIN, src, out});
    shell.awaitCount(1);
    shell.signalGroup(SIGINT);
    const int status = shell.wait();
    EXPECT_TRUE(killedBy(status, SIGINT)) << status;
    EXPECT_FALSE(fs::is_empty(out + "/1"));
    EXPECT_TRUE(fs::is_empty(out + "/2"));
    EXPECT_TRUE(fs::is_empty(out + "/3"));
}

}  // namespace
}  // namespace chipshift
