#include "window/StopSignalWatch.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace chipshift {

StopSignalWatch::StopSignalWatch(QObject* parent) : QObject(parent) {
    int fds[2];
    // Non-blocking: the handler must never wait on a full pipe. Without one
    // (no descriptors left) a first signal goes unheard, and a second still
    // ends the process.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
        notifier_ = new QSocketNotifier(wakeRead_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            drain();
            emit stopRequested();
        });
    }
    signals_ = std::make_unique<StopSignals>(StopSignals::Mode::AfterEntry, wakeWrite_);
}

StopSignalWatch::~StopSignalWatch() {
    // The handlers go before the pipe they write to.
    signals_.reset();
    delete notifier_;
    if (wakeRead_ >= 0) ::close(wakeRead_);
    if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

void StopSignalWatch::drain() {
    char bytes[16];
    while (::read(wakeRead_, bytes, sizeof bytes) > 0) {}
}

}  // namespace chipshift
