/*
 * Shares folders, random signals and random moments among signalled-run tests, and sorts a target
 * folder's files into leftovers and complete outputs.
 */
#include "tests/support/SignalledRuns.h"

#include <filesystem>

#include <unistd.h>

namespace chipshift::test {

namespace fs = std::filesystem;

FolderOutputs outputsIn(const std::string& folder) {
    FolderOutputs out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // Dot names count as hidden and zero-length files as empty; others count under the text
        // before the first '_', or the whole name without one.
        if (name.front() == '.') out.hidden.push_back(name);
        else if (fs::file_size(e.path()) == 0) out.empty.push_back(name);
        else ++out.perSheet[name.substr(0, name.find('_'))];
    }
    return out;
}

void SignalledRuns::SetUp() {
    fs::create_directory(src);
    writeNoiseSheets(src, sheets_, chipset, sheetSeed_);
}

std::string SignalledRuns::target() {
    // Numbered out1, out2 and so on, so each call gets a new folder.
    const std::string out = dir / ("out" + std::to_string(++targets_));
    fs::create_directory(out);
    return out;
}

int SignalledRuns::anySignal() { return kStopSignals[std::uniform_int_distribution<int>(0, 2)(random)]; }

std::chrono::microseconds SignalledRuns::upTo(std::chrono::microseconds limit) {
    // Uniform and inclusive, from 0 to limit microseconds.
    return std::chrono::microseconds(std::uniform_int_distribution<long>(0, limit.count())(random));
}

void SignalledRuns::sleepUpTo(std::chrono::microseconds limit) {
    ::usleep(static_cast<useconds_t>(upTo(limit).count()));
}

}  // namespace chipshift::test
