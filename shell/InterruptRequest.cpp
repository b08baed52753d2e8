#include "shell/InterruptRequest.h"

#include "codec/ReplacingFile.h"

#include <csignal>
#include <unistd.h>

namespace chipshift {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t endAtOnce = 0;
struct sigaction previousActions[kSignalCount]{};
bool handled[kSignalCount]{};

extern "C" void onStopSignal(int signo) {
    if (!endAtOnce && firstSignal == 0) {
        firstSignal = signo;
        return;
    }
    // Asked twice, or in a run that cannot stop between entries: the user
    // wants out now. Only async-signal-safe calls from here on.
    removeTemporaryFilesInFlight();
    ::_exit(128 + signo);
}

}  // namespace

StopSignals::StopSignals(Mode mode) {
    firstSignal = 0;
    endAtOnce = mode == Mode::AtOnce;
    struct sigaction action{};
    action.sa_handler = &onStopSignal;
    // One handler at a time: a second signal waits until the first is recorded.
    sigemptyset(&action.sa_mask);
    for (int signo : kStopSignals) sigaddset(&action.sa_mask, signo);
    // Restarted calls: a signal must not turn a read or write of the entry
    // in work into a failure.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        ::sigaction(kStopSignals[i], nullptr, &previousActions[i]);
        handled[i] = previousActions[i].sa_handler != SIG_IGN;
        if (handled[i]) ::sigaction(kStopSignals[i], &action, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < kSignalCount; ++i)
        if (handled[i]) ::sigaction(kStopSignals[i], &previousActions[i], nullptr);
}

int stopSignal() { return firstSignal; }

}  // namespace chipshift
