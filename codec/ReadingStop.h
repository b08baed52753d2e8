#pragma once
// Stopping a read nobody waits for any more. While a ReadingStopScope lives
// on a thread, the readers on that thread ask it between pieces of their
// work (a chunk, a row, a piece of compressed data) whether to go on; once
// it answers true they give up by throwing ReadingStopped. A preview whose
// source has changed so stops within a row instead of decoding its file to
// the end. Without a scope a read never stops.

#include <functional>

namespace chipshift {

// Thrown by a reader asked to stop. Not an error, so no std::exception: a
// handler of errors never takes it for one.
struct ReadingStopped {};

class ReadingStopScope {
public:
    explicit ReadingStopScope(std::function<bool()> shouldStop);
    // Puts back the scope this one replaced on its thread.
    ~ReadingStopScope();
    ReadingStopScope(const ReadingStopScope&) = delete;
    ReadingStopScope& operator=(const ReadingStopScope&) = delete;

private:
    friend bool readingShouldStop();
    std::function<bool()> shouldStop_;
    const ReadingStopScope* outer_;
};

// True when the innermost scope of this thread asks the read to stop.
bool readingShouldStop();

// Throws ReadingStopped when readingShouldStop().
void stopReadingIfAsked();

}  // namespace chipshift
