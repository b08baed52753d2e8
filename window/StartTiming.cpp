#include "window/StartTiming.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

namespace chipshift {

namespace {

Q_LOGGING_CATEGORY(timingLog, "chipshift.timing", QtWarningMsg)

// Started when the library is loaded, before main: the program's start, to
// within the dynamic loader's work.
const QElapsedTimer& sinceStart() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}
[[maybe_unused]] const QElapsedTimer& startedAtLoad = sinceStart();

}  // namespace

void logStartMoment(const char* event) {
    qCDebug(timingLog).noquote() << event << double(sinceStart().nsecsElapsed()) / 1e6;
}

}  // namespace chipshift
