// The real programs' windows as child processes on the offscreen platform,
// signalled at random moments of a batch, of a single-file run and while
// idle: no temporary file is ever left behind and no output is empty; a
// first signal in a batch finishes the sheet in work and closes the window
// normally, a second one or one during a single-file run ends the process by
// the signal.

#include "tests/support/ChildProcess.h"
#include "tests/support/SignalledRuns.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <vector>

namespace chipshift {
namespace {

using test::ChildProcess;
using test::exitedNormally;
using test::killedBy;
using test::kStopSignals;
using test::outputsIn;
using Outputs = test::FolderOutputs;

class WindowProcessSignals : public test::SignalledRuns {
public:
    WindowProcessSignals() : SignalledRuns(kSheets, 11, 20261213) {}

    std::vector<std::string> batch(const std::string& out) const {
        return {WINDOW_SIGNAL_DRIVER, "actorforge", "batch", src, out};
    }
    std::vector<std::string> single(const std::string& out) const {
        return {WINDOW_SIGNAL_DRIVER, "mapforge", "single", chipset, out};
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

    static constexpr int kSheets = 12;
    static constexpr int kTries = 12;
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
        ChildProcess child({WINDOW_SIGNAL_DRIVER, "mapforge", "idle", chipset, target()});
        child.awaitText("idle\n");
        child.signal(signo);
        const int status = child.wait();
        EXPECT_TRUE(exitedNormally(status)) << signo << ": " << status;
    }
}

}  // namespace
}  // namespace chipshift
