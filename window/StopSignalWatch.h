#pragma once
// SIGTERM (a desktop's log-out, kill), SIGHUP and SIGINT while the window is
// open. The handler itself only records the signal and wakes the event loop
// through a pipe; the window acts on it there, between the entries of a
// batch or at once when idle. A second signal, or any during a single-file
// run, removes the files being written and ends the process by the signal.

#include "shell/InterruptRequest.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace chipshift {

class StopSignalWatch : public QObject {
    Q_OBJECT

public:
    explicit StopSignalWatch(QObject* parent = nullptr);
    ~StopSignalWatch() override;

signals:
    // The first signal arrived; emitted from the event loop, never from the
    // handler.
    void stopRequested();

private:
    void drain();

    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::unique_ptr<StopSignals> signals_;
};

}  // namespace chipshift
