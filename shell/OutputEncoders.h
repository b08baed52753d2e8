#pragma once
// The threads that encode a sheet's outputs as PNG while the conversion goes
// on making the next output: encoding is most of a sheet's work, and each
// output is encoded on its own, so the machine's cores share it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace chipshift {

class OutputEncoders {
public:
    // threads workers; fewer than two leave all the work to the caller.
    explicit OutputEncoders(unsigned threads);
    ~OutputEncoders();  // waits for the jobs handed over
    OutputEncoders(const OutputEncoders&) = delete;
    OutputEncoders& operator=(const OutputEncoders&) = delete;

    // The cores this process may run on.
    static unsigned usableCores();

    bool parallel() const { return !workers_.empty(); }
    // Hands job to a worker; waits while as many jobs as there are workers
    // wait already, so that the copies they hold stay few. A job must not
    // throw.
    void run(std::function<void()> job);
    // Returns once every job handed over is done.
    void waitIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    std::size_t busy_ = 0;  // jobs taken and not yet done
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace chipshift
