#pragma once
// The command line's standard streams. A message that cannot be written
// (standard output full or closed) makes the exit status non-zero, as in the
// shell's own tools, rather than vanishing behind a report of success.

namespace chipshift {

// Takes the number of every standard stream (input, output, error) that is
// closed when the program starts with a descriptor that cannot be written
// to: no file the run opens can then take its number, which would send the
// messages into an output picture, and a message written there fails as it
// would into the closed stream.
void holdClosedStandardStreams();

// Marks the point after a message was written to standard output and
// flushed: the reason of the first failure is kept for the end of the run.
void noteStandardOutputWritten();

// Flushes standard output: 0 when everything written to it reached it,
// otherwise the reason (an errno value) of the first failure.
int standardOutputError();

}  // namespace chipshift
