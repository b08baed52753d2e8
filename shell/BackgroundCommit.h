#pragma once
// The commit of one sheet's outputs (flushed to the disk, renamed, folder
// flushed) on a thread of its own, so that a batch reads and converts the
// next sheet while the disk catches up. One commit at a time: the batch waits
// for a sheet's outputs to be safe before it counts the sheet done or hands
// over the next sheet's.

#include "codec/ReplacingFileSet.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace chipshift {

class BackgroundCommit {
public:
    BackgroundCommit() = default;
    // Waits for the commit in work (its error, if any, is dropped: call
    // wait() to hear of it) and ends the thread.
    ~BackgroundCommit();
    BackgroundCommit(const BackgroundCommit&) = delete;
    BackgroundCommit& operator=(const BackgroundCommit&) = delete;

    // Starts committing files; the commit before must have been waited for.
    void start(ReplacingFileSet files);
    // Returns once the commit started last is over; throws its error
    // (ImageError naming the file at fault). Returns at once when none is.
    void wait();

private:
    void work();
    void letGo();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<ReplacingFileSet> pending_;  // handed over, not yet finished
    std::exception_ptr error_;
    std::deque<ReplacedFiles> held_;  // committed sets' replaced files, to be let go of
    bool stopping_ = false;
    std::thread thread_;        // commits; started with the first commit
    std::thread letGoThread_;   // lets go of replaced files; started with it
};

}  // namespace chipshift
