#pragma once
// Helper threads (encoders, flushes, commits) take no signal: signals stay
// with the thread that runs the program, whose handlers see the state of the
// run, and a helper is never stopped half-way, between a file's flush and its
// rename.

#include <csignal>
#include <pthread.h>
#include <thread>
#include <utility>

namespace chipshift {

// Every signal held back on the calling thread while it lives, so that the
// threads it starts inherit the mask; the mask is restored however it ends.
class SignalsHeldBack {
public:
    SignalsHeldBack() {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous_;
};

// Starts work on a thread that takes no signal; throws std::system_error as
// std::thread does.
template <typename Work>
std::thread threadWithoutSignals(Work&& work) {
    const SignalsHeldBack held;
    return std::thread(std::forward<Work>(work));
}

}  // namespace chipshift
