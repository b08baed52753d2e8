// The real programs' windows as child processes on the offscreen platform,
// signalled at random moments of a batch, of a single-file run and while
// idle: no temporary file is ever left behind and no output is empty; a
// first signal in a batch finishes the sheet in work and closes the window
// normally, a second one or one during a single-file run ends the process by
// the signal.

#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::exitedNormally;
using test::killedBy;
using test::TempDir;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What a target folder holds after a run: complete outputs only.
struct Outputs {
    std::vector<std::string> hidden;  // temporary files left behind
    std::vector<std::string> empty;
    std::map<std::string, int> perSheet;  // "s3_00.png" counts for "s3"
};

Outputs outputsIn(const std::string& folder) {
    Outputs out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.front() == '.') out.hidden.push_back(name);
        else if (fs::file_size(e.path()) == 0) out.empty.push_back(name);
        else ++out.perSheet[name.substr(0, name.find('_'))];
    }
    return out;
}

class WindowProcessSignals : public testing::Test {
public:
    void SetUp() override {
        fs::create_directory(src);
        test::writeNoiseSheets(src, kSheets, dir / "chips.bmp", 11);
    }

    std::string target() {
        const std::string out = dir / ("out" + std::to_string(++targets_));
        fs::create_directory(out);
        return out;
    }
    std::vector<std::string> batch(const std::string& out) const {
        return {WINDOW_SIGNAL_DRIVER, "actorforge", "batch", src, out};
    }
    std::vector<std::string> single(const std::string& out) const {
        return {WINDOW_SIGNAL_DRIVER, "mapforge", "single", dir / "chips.bmp", out};
    }

    // How long the run of args takes from its start, to spread the signals
    // over it.
    static std::chrono::microseconds runTime(const std::vector<std::string>& args) {
        ChildProcess child(args);
        child.awaitText("start\n");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(exitedNormally(child.wait())) << child.errorText();
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }

    void sleepUpTo(std::chrono::microseconds limit) {
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, limit.count())(random)));
    }
    int anySignal() { return kStopSignals[std::uniform_int_distribution<int>(0, 2)(random)]; }

    static constexpr int kSheets = 12;
    static constexpr int kTries = 12;
    TempDir dir;
    const std::string src = dir / "src";
    std::mt19937 random{20261213};
    int targets_ = 0;
};

TEST_F(WindowProcessSignals, AFirstSignalInABatchFinishesTheSheetAndClosesTheWindow) {
    const auto perSheet = runTime(batch(target())) / kSheets;
    int stoppedEarly = 0;
    for (int t = 0; t < kTries; ++t) {
        const int signo = anySignal();
        const int after = std::uniform_int_distribution<int>(1, kSheets - 2)(random);
        SCOPED_TRACE("try " + std::to_string(t) + ": signal " + std::to_string(signo) + " after sheet " +
                     std::to_string(after));
        const std::string out = target();
        ChildProcess child(batch(out));
        child.awaitText("pump\n", after + 1);  // the pump before the first sheet, then one after each
        sleepUpTo(perSheet);
        child.signal(signo);
        const int status = child.wait();
        const Outputs outputs = outputsIn(out);
        // Closed normally; or, when the signal came only after the batch was
        // over and the window closed, ended by it as any program is.
        EXPECT_TRUE(exitedNormally(status) || (killedBy(status, signo) && outputs.perSheet.size() == kSheets))
            << status << "\n" << child.errorText();
        EXPECT_EQ(outputs.hidden, std::vector<std::string>{});
        EXPECT_EQ(outputs.empty, std::vector<std::string>{});
        for (const auto& [sheet, files] : outputs.perSheet) EXPECT_EQ(files, 8) << sheet;
        EXPECT_GE(outputs.perSheet.size(), std::size_t(after));
        if (outputs.perSheet.size() < kSheets) ++stoppedEarly;
    }
    // The signal is what ended those runs, not their list.
    EXPECT_GT(stoppedEarly, 0);
}

TEST_F(WindowProcessSignals, ASecondSignalOrOneInASingleRunEndsTheProcessAndRemovesTheFileInFlight) {
    const auto perSheet = runTime(batch(target())) / kSheets;
    const auto wholeSingle = runTime(single(target()));
    for (int t = 0; t < kTries; ++t) {
        SCOPED_TRACE("try " + std::to_string(t));
        {
            const std::string out = target();
            ChildProcess child(batch(out));
            child.awaitText("pump\n", std::uniform_int_distribution<int>(1, kSheets - 1)(random));
            const int first = anySignal(), second = anySignal();
            sleepUpTo(perSheet);
            child.signal(first);
            sleepUpTo(perSheet / 4);
            child.signal(second);
            const int status = child.wait();
            // Closed after the sheet in work before the second came, or
            // ended by it (or by the first, once the window was gone).
            EXPECT_TRUE(killedBy(status, second) || killedBy(status, first) || exitedNormally(status)) << status;
            const Outputs outputs = outputsIn(out);
            EXPECT_EQ(outputs.hidden, std::vector<std::string>{});
            EXPECT_EQ(outputs.empty, std::vector<std::string>{});
        }
        {
            const std::string out = target();
            const int signo = anySignal();
            ChildProcess child(single(out));
            child.awaitText("start\n");
            sleepUpTo(wholeSingle);
            child.signal(signo);
            const int status = child.wait();
            EXPECT_TRUE(killedBy(status, signo) || exitedNormally(status)) << status;
            const Outputs outputs = outputsIn(out);
            EXPECT_EQ(outputs.hidden, std::vector<std::string>{});
            EXPECT_EQ(outputs.empty, std::vector<std::string>{});
        }
    }
}

TEST_F(WindowProcessSignals, ASignalToAnIdleWindowClosesItNormally) {
    for (const int signo : kStopSignals) {
        ChildProcess child({WINDOW_SIGNAL_DRIVER, "mapforge", "idle", dir / "chips.bmp", target()});
        child.awaitText("idle\n");
        child.signal(signo);
        const int status = child.wait();
        EXPECT_TRUE(exitedNormally(status)) << signo << ": " << status;
    }
}

}  // namespace
}  // namespace chipshift
