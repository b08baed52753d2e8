#pragma once
// SIGINT (Ctrl-C), SIGTERM and SIGHUP on the command line.

namespace chipshift {

// While a StopSignals lives, the three signals are handled as its mode says.
// A signal whose disposition was inherited as "ignore" (a run started with
// nohup, or with "&" from a script) stays ignored. The previous actions are
// restored when it goes out of scope.
class StopSignals {
public:
    enum class Mode {
        // A batch: the first signal only records a request (the entry in
        // work is finished, nothing is left half-written); a second one
        // removes the temporary file in flight and ends the program at once
        // with 128 + its number.
        AfterEntry,
        // A single-file run: any signal removes the temporary file in flight
        // and ends the program at once with 128 + its number.
        AtOnce,
    };

    explicit StopSignals(Mode mode);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

// The number of the first signal that arrived while a StopSignals in
// AfterEntry mode was in place; 0 when none has.
int stopSignal();
inline bool interruptRequested() { return stopSignal() != 0; }

}  // namespace chipshift
