#pragma once
// The request to stop a batch run. The run owns it: the batch makes one,
// hands it to the user interface for as long as it runs (batchStarted until
// batchEnded) and looks at it between entries; the user interface only asks
// through it (the window's cancel button, the command line's signals).

#include <atomic>

namespace chipshift {

class CancelToken {
public:
    void request() { requested_.store(true, std::memory_order_relaxed); }
    bool requested() const { return requested_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
};

}  // namespace chipshift
