/*
 * Each thread keeps a chain of stop scopes: constructing one makes it current, destroying it
 * restores the outer one, so readers ask only the innermost.
 */
#include "codec/ReadingStop.h"

#include <utility>

namespace chipshift {

namespace {
thread_local const ReadingStopScope* tCurrent = nullptr;
}  // namespace

ReadingStopScope::ReadingStopScope(std::function<bool()> shouldStop)
    : shouldStop_(std::move(shouldStop)), outer_(tCurrent) {
    tCurrent = this;
}

ReadingStopScope::~ReadingStopScope() { tCurrent = outer_; }

// A scope holding an empty function never asks to stop.
bool readingShouldStop() { return tCurrent && tCurrent->shouldStop_ && tCurrent->shouldStop_(); }

void stopReadingIfAsked() {
    if (readingShouldStop()) throw ReadingStopped{};
}

}  // namespace chipshift
