#pragma once
// Work that waits rather than computes (a file's flush to the disk, the
// last close of a replaced file on a file system that discards), done
// for many items at once on threads kept for the life of the program. A
// sheet's outputs are flushed side by side, so the file system joins the
// waits into one or two commits; starting a thread per file for every sheet
// cost about as much as the flushes themselves.

#include <cstddef>
#include <functional>

namespace chipshift {

// Calls task(i) for every i < count, each on a thread of its own as far as
// threads can be had (the calling thread takes one too), and returns once
// all are over. The task must not throw. The kept threads take no signal:
// signals stay with the threads that run the program. One call at a time is
// served; a second caller waits its turn.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace chipshift
