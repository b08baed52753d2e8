#include "shell/BackgroundCommit.h"

#include <csignal>
#include <utility>
#include <pthread.h>

namespace chipshift {

BackgroundCommit::~BackgroundCommit() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundCommit::start(ReplacingFileSet files) {
    if (!thread_.joinable()) {
        // Signals stay with the thread that started the run: its handlers
        // see the state of the run, and the committing thread is never
        // stopped between a file's flush and its rename.
        sigset_t all, previous;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous);
        thread_ = std::thread([this] { work(); });
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    {
        const std::lock_guard lock(mutex_);
        pending_.emplace(std::move(files));
    }
    changed_.notify_all();
}

void BackgroundCommit::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void BackgroundCommit::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        lock.unlock();
        std::exception_ptr error;
        ReplacedFiles replaced;
        try {
            replaced = pending_->commit();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        // The files left uncommitted by an error are removed here, before
        // the batch hears of it.
        pending_.reset();
        error_ = error;
        changed_.notify_all();
        // The replaced files are let go of once the batch has moved on.
        lock.unlock();
        replaced = ReplacedFiles();
        lock.lock();
    }
}

}  // namespace chipshift
