#include "codec/SideBySide.h"

#include "codec/ThreadWithoutSignals.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace chipshift {

namespace {

// More would only queue in the file system.
constexpr std::size_t kMostThreads = 32;

class Crew {
public:
    void run(std::size_t count, const std::function<void(std::size_t)>& task) {
        const std::lock_guard turn(turn_);
        grow(count > 0 ? count - 1 : 0);
        std::unique_lock lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        finished_ = 0;
        lock.unlock();
        work_.notify_all();
        lock.lock();
        takeTasks(lock);
        allDone_.wait(lock, [this] { return finished_ == count_; });
        task_ = nullptr;
    }

private:
    // Takes tasks until none is left; called and returns with the lock held.
    void takeTasks(std::unique_lock<std::mutex>& lock) {
        while (task_ && next_ < count_) {
            const std::size_t i = next_++;
            const std::function<void(std::size_t)>& task = *task_;
            lock.unlock();
            task(i);
            lock.lock();
            if (++finished_ == count_) allDone_.notify_all();
        }
    }

    void grow(std::size_t wanted) {
        if (wanted > kMostThreads) wanted = kMostThreads;
        if (threads_.size() >= wanted) return;
        try {
            while (threads_.size() < wanted) threads_.push_back(threadWithoutSignals([this] { serve(); }));
        } catch (const std::system_error&) {
            // Fewer threads: the tasks left are taken by those there are.
        }
        // Returns once every new thread is serving: a thread still starting
        // when the run is over could hold a lock of the memory allocator
        // just as the program forks (a child process then waits for ever).
        std::unique_lock lock(mutex_);
        serving_.wait(lock, [this] { return started_ == threads_.size(); });
    }

    void serve() {
        std::unique_lock lock(mutex_);
        ++started_;
        serving_.notify_all();
        for (;;) {
            work_.wait(lock, [this] { return task_ && next_ < count_; });
            takeTasks(lock);
        }
    }

    std::mutex turn_;  // one run at a time
    std::mutex mutex_;
    std::condition_variable work_, allDone_, serving_;
    std::size_t started_ = 0;  // threads that have begun to serve
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0, next_ = 0, finished_ = 0;
    std::vector<std::thread> threads_;  // never joined: they serve until the program ends
};

}  // namespace

void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& task) {
    // Made on first use and never destroyed, so that no thread is left to
    // join while the program ends.
    static Crew* const crew = new Crew;
    crew->run(count, task);
}

}  // namespace chipshift
