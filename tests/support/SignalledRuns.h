#pragma once
// What the tests that signal real programs at random moments share: the
// folders (noise sheets that take their time, a fresh target for every run),
// the random choices of signal and moment, and what a target folder holds
// afterwards.

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace chipshift::test {

inline constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What a target folder holds after a run: complete outputs only.
struct FolderOutputs {
    std::vector<std::string> hidden;      // temporary files left behind
    std::vector<std::string> empty;       // made visible before they were written
    std::map<std::string, int> perSheet;  // "s3_00.png" counts for "s3"
};
FolderOutputs outputsIn(const std::string& folder);

class SignalledRuns : public testing::Test {
protected:
    // sheets character sheets s0.bmp ... in src and a chipset chips.bmp
    // beside it, drawn from sheetSeed; the moments and signals from seed.
    SignalledRuns(int sheets, std::uint32_t sheetSeed, std::uint32_t seed)
        : sheets_(sheets), sheetSeed_(sheetSeed), random(seed) {}
    void SetUp() override;

    // A fresh, empty target folder.
    std::string target();
    int anySignal();
    // A moment from now up to limit later, and the wait for it.
    std::chrono::microseconds upTo(std::chrono::microseconds limit);
    void sleepUpTo(std::chrono::microseconds limit);

private:
    int sheets_;
    std::uint32_t sheetSeed_;
    int targets_ = 0;

protected:
    TempDir dir;
    const std::string src = dir / "src";
    const std::string chipset = dir / "chips.bmp";
    std::mt19937 random;
};

}  // namespace chipshift::test
