#include "shell/OutputEncoders.h"

#include "codec/ThreadWithoutSignals.h"

#include <sched.h>

namespace chipshift {

unsigned OutputEncoders::usableCores() {
    // The affinity mask, not the machine's count: "taskset -c 0" means one.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    const int n = CPU_COUNT(&set);
    return n > 0 ? static_cast<unsigned>(n) : 1;
}

OutputEncoders::OutputEncoders(unsigned threads) {
    if (threads < 2) return;
    for (unsigned i = 1; i < threads; ++i) workers_.push_back(threadWithoutSignals([this] { work(); }));
}

OutputEncoders::~OutputEncoders() {
    waitIdle();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobWaiting_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void OutputEncoders::run(std::function<void()> job) {
    if (!workers_.empty()) {
        std::unique_lock lock(mutex_);
        if (queue_.size() < kMaxWaiting) {
            queue_.push_back(std::move(job));
            lock.unlock();
            // One job wakes one worker; the others sleep on.
            jobWaiting_.notify_one();
            return;
        }
    }
    job();
}

void OutputEncoders::waitIdle() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!queue_.empty()) {
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            job = nullptr;  // what it held goes before the wait ends
            lock.lock();
        } else if (busy_ == 0) {
            return;
        } else {
            jobDone_.wait(lock);
        }
    }
}

void OutputEncoders::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobWaiting_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;
        std::function<void()> job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        job();
        job = nullptr;  // what it held goes before the job counts as done
        lock.lock();
        --busy_;
        // Only waitIdle() waits for this, and only once nothing is queued.
        if (busy_ == 0 && queue_.empty()) jobDone_.notify_all();
    }
}

}  // namespace chipshift
