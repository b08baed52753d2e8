#include "shell/BackgroundCommit.h"

#include <csignal>
#include <utility>
#include <pthread.h>

namespace chipshift {

namespace {

// The replaced files a batch may hold before the commits wait for them to
// be let go of (each set holds a descriptor per output).
constexpr std::size_t kMostSetsHeld = 4;

// A thread that takes no signal: signals stay with the thread that started
// the run, whose handlers see the state of the run, and a committing thread
// is never stopped between a file's flush and its rename.
template <typename Work>
std::thread threadWithoutSignals(Work work) {
    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread thread(std::move(work));
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace

BackgroundCommit::~BackgroundCommit() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    letGoThread_.join();
}

void BackgroundCommit::start(ReplacingFileSet files) {
    if (!thread_.joinable()) {
        thread_ = threadWithoutSignals([this] { work(); });
        letGoThread_ = threadWithoutSignals([this] { letGo(); });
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
        // The replaced files are let go of on a thread of their own, while
        // the batch goes on.
        changed_.wait(lock, [this] { return held_.size() < kMostSetsHeld; });
        held_.push_back(std::move(replaced));
        changed_.notify_all();
    }
}

void BackgroundCommit::letGo() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !held_.empty() || stopping_; });
        if (held_.empty()) return;
        ReplacedFiles replaced = std::move(held_.front());
        held_.pop_front();
        changed_.notify_all();
        lock.unlock();
        replaced = ReplacedFiles();
        lock.lock();
    }
}

}  // namespace chipshift
