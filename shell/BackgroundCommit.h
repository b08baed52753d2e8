#pragma once
// The commits of sheets' outputs (flushed to the disk, renamed, folder
// flushed) on a thread of their own, so that a batch reads and converts the
// next sheets while the disk catches up. Sheets are committed together in
// groups, sharing the waits for the disk: a group is taken up once it holds
// enough files, or at once when the batch waits for an outcome or ends; a
// few groups' worth at most are in hand. Their outcomes come back in the order
// the sheets were handed over, and a sheet counts as done only then.

#include "codec/ReplacingFileSet.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace chipshift {

class BackgroundCommit {
public:
    BackgroundCommit() = default;
    // Waits for every commit handed over (their outcomes are dropped) and
    // ends the threads.
    ~BackgroundCommit();
    BackgroundCommit(const BackgroundCommit&) = delete;
    BackgroundCommit& operator=(const BackgroundCommit&) = delete;

    // Hands over a sheet's files; waits while the most files are in hand.
    void start(ReplacingFileSet files);
    // The outcome of the oldest sheet whose outcome was not yet taken: a
    // null pointer when its files are safe, else its error (ImageError
    // naming the file at fault). With wait, waits for it; without, nullopt
    // when it is not finished yet. nullopt when no sheet is outstanding.
    // Waiting has the sheets in hand committed without waiting for more.
    std::optional<std::exception_ptr> takeFinished(bool wait);

private:
    void work();
    void letGo();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<ReplacingFileSet> pending_;   // handed over, not yet taken up
    std::size_t pendingFiles_ = 0;            // their files
    std::size_t inWork_ = 0;                  // taken up by the committing thread
    std::size_t inWorkFiles_ = 0;             // their files
    std::size_t waiting_ = 0;                 // callers waiting for an outcome
    bool draining_ = false;                   // ending: everything in hand is committed
    std::deque<std::exception_ptr> finished_;  // outcomes not yet taken, in order
    std::deque<ReplacedFiles> held_;           // committed sets' replaced files, to be let go of
    bool stopping_ = false;
    std::thread thread_;       // commits; started with the first commit
    std::thread letGoThread_;  // lets go of replaced files; started with it
};

}  // namespace chipshift
