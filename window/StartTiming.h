#pragma once
// The moments of the window's start-up, in the log category
// "chipshift.timing" (off unless QT_LOGGING_RULES turns it on): each line is
// an event and the milliseconds since the program started. The benchmark
// (bench/window-start.sh) reads them; users never see them.

namespace chipshift {

void logStartMoment(const char* event);

}  // namespace chipshift
