#include "shell/InterruptRequest.h"

#include "codec/ReplacingFile.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

namespace chipshift {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t endAtOnce = 0;
volatile std::sig_atomic_t wakeDescriptor = -1;
struct sigaction previousActions[kSignalCount]{};
bool handled[kSignalCount]{};
// The thread that installed the handlers, the one that writes the files.
pthread_t writingThread;

extern "C" void onStopSignal(int signo) {
    // A signal sent to the process may land on any thread that does not
    // block it, such as one of the toolkit's. The writing thread decides: it
    // holds the signals back while it creates a temporary file and keeps its
    // path, so it never acts between the two.
    if (!::pthread_equal(::pthread_self(), writingThread)) {
        ::pthread_kill(writingThread, signo);
        return;
    }
    if (!endAtOnce && firstSignal == 0) {
        firstSignal = signo;
        if (wakeDescriptor >= 0) {
            const int savedErrno = errno;
            const char byte = static_cast<char>(signo);
            // A full pipe already holds a wake-up; nothing is lost.
            [[maybe_unused]] const ssize_t written = ::write(wakeDescriptor, &byte, 1);
            errno = savedErrno;
        }
        return;
    }
    // Asked twice, or in a run that cannot stop between entries: the user
    // wants out now. Only async-signal-safe calls from here on.
    removeTemporaryFilesInFlight();
    endBySignal(signo);
}

}  // namespace

StopSignals::StopSignals(Mode mode, int wake) {
    firstSignal = 0;
    endAtOnce = mode == Mode::AtOnce;
    wakeDescriptor = wake;
    writingThread = ::pthread_self();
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
    wakeDescriptor = -1;
}

StopSignalsMode::StopSignalsMode(StopSignals::Mode mode) : previous_(endAtOnce) {
    endAtOnce = mode == StopSignals::Mode::AtOnce;
}

StopSignalsMode::~StopSignalsMode() { endAtOnce = previous_; }

int stopSignal() { return firstSignal; }

namespace {

void maskStopSignals(int how) {
    sigset_t stops;
    sigemptyset(&stops);
    for (int signo : kStopSignals) sigaddset(&stops, signo);
    ::pthread_sigmask(how, &stops, nullptr);
}

}  // namespace

void holdStopSignals() { maskStopSignals(SIG_BLOCK); }

void releaseStopSignals() { maskStopSignals(SIG_UNBLOCK); }

void endBySignal(int signo) noexcept {
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signo, &byDefault, nullptr);
    // Inside a handler the signal is blocked until it returns; let it through.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signo);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signo);
    // A signal whose default is not to end the process (none of the three).
    ::_exit(128 + signo);
}

}  // namespace chipshift
