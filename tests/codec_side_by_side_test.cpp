// Flushes are joined by the file system only when they wait at the same
// time: every task of a call runs, once, and all of them at once.
#include "codec/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace chipshift {
namespace {

TEST(SideBySide, EveryTaskRunsOnceAndAllAtOnce) {
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(8), std::size_t(18), std::size_t(18)}) {
        SCOPED_TRACE(count);
        std::mutex mutex;
        std::condition_variable allStarted;
        std::size_t started = 0;
        std::vector<std::atomic<int>> runs(count);
        bool together = true;
        runSideBySide(count, [&](std::size_t i) {
            ++runs[i];
            std::unique_lock lock(mutex);
            if (++started == count) allStarted.notify_all();
            // A task that would run only after another ended never sees
            // them all started (the wait is a guard against a hang, not a
            // measure of speed).
            if (!allStarted.wait_for(lock, std::chrono::seconds(20), [&] { return started == count; }))
                together = false;
        });
        EXPECT_TRUE(together);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i;
    }
}

}  // namespace
}  // namespace chipshift
