#pragma once
// The threads that encode a sheet's outputs as PNG while the conversion goes
// on making the next output: encoding is most of a sheet's work, and each
// output is encoded on its own, so the machine's cores share it. The
// converting thread is one of them: with very many outputs waiting it
// encodes the next one itself instead of waiting, and waitIdle() has it take
// the outputs still waiting, so that no core sits idle while another has
// work queued. A batch does not wait at the end of a sheet: it converts the
// next one while the last outputs are encoded (see FileOutput).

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
    // Encodes on threads threads: the caller's own and threads - 1 workers;
    // fewer than two leave all the work to the caller.
    explicit OutputEncoders(unsigned threads);
    ~OutputEncoders();  // waits for the jobs handed over
    OutputEncoders(const OutputEncoders&) = delete;
    OutputEncoders& operator=(const OutputEncoders&) = delete;

    // The cores this process may run on.
    static unsigned usableCores();

    bool parallel() const { return !workers_.empty(); }
    // Hands job to a worker, or runs it at once on the caller's thread when
    // kMaxWaiting jobs wait already. Jobs may run in any order. A job must
    // not throw.
    // A sheet's outputs all fit in the queue (18 at most), so the caller
    // converts a whole sheet without stopping to encode, and then takes its
    // share of the waiting outputs in waitIdle(): the workers have work from
    // the first output on and the cores finish together. A waiting output
    // holds its packed rows, a few MB for a whole sheet.
    static constexpr std::size_t kMaxWaiting = 32;
    void run(std::function<void()> job);
    // Returns once every job handed over is done, running the ones no
    // worker has taken yet itself.
    void waitIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable jobWaiting_;  // a job queued, or stopping
    std::condition_variable jobDone_;     // a worker finished one
    std::deque<std::function<void()>> queue_;
    std::size_t busy_ = 0;  // jobs taken by workers and not yet done
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace chipshift
