#pragma once
// SIGINT (Ctrl-C), SIGTERM and SIGHUP, on the command line and in the window.

namespace chipshift {

// While a StopSignals lives, the three signals are handled as its mode says.
// A signal whose disposition was inherited as "ignore" (a run started with
// nohup, or with "&" from a script) stays ignored. The previous actions are
// restored when it goes out of scope. One lives at a time.
class StopSignals {
public:
    enum class Mode {
        // Between entries (a batch, or a window waiting for its user): the
        // first signal only records a request (the entry in work is
        // finished, nothing is left half-written); a second one removes the
        // temporary files in flight and ends the process by that signal.
        AfterEntry,
        // A single-file run: any signal removes the temporary files in
        // flight and ends the process by that signal.
        AtOnce,
    };

    // wakeDescriptor, when not -1, is written one byte when the first signal
    // is recorded, so that an event loop watching the other end of its pipe
    // learns of it. It must be non-blocking and outlive the StopSignals.
    explicit StopSignals(Mode mode, int wakeDescriptor = -1);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

// While one lives, the signals are handled as mode says, whatever the
// StopSignals in place was made with; the mode before it comes back when it
// goes out of scope. The window's single-file run serves no events until it
// is over, so a signal must end it there and then (AtOnce); a message box
// serves them, and nothing is being written while it is open (AfterEntry).
class StopSignalsMode {
public:
    explicit StopSignalsMode(StopSignals::Mode mode);
    ~StopSignalsMode();
    StopSignalsMode(const StopSignalsMode&) = delete;
    StopSignalsMode& operator=(const StopSignalsMode&) = delete;

private:
    int previous_;
};

// The number of the first signal that arrived while a StopSignals in
// AfterEntry mode was in place; 0 when none has. It stays readable after
// the StopSignals is gone.
int stopSignal();
inline bool interruptRequested() { return stopSignal() != 0; }

// Holds SIGINT, SIGTERM and SIGHUP back on this thread from here on: one
// that comes stays pending, unheard, until releaseStopSignals() or the end
// of the process. Once a run's ending is decided and reported, a later
// signal must not contradict it.
void holdStopSignals();
void releaseStopSignals();

// Ends the process by signo: its default action is put back, the signal is
// let through and raised, so that a calling shell sees the process killed
// by it (and its loop stops) with the status 128 + signo. Should the signal
// not end it, the process exits with that status. Async-signal-safe; the
// caller flushes whatever it still means to write.
[[noreturn]] void endBySignal(int signo) noexcept;

}  // namespace chipshift
