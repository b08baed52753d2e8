#pragma once
// A program started as a child process, as a shell starts a foreground job,
// with its standard error on a pipe the test reads: for the tests that
// signal real processes and look at how they ended.

#include <string>
#include <vector>

#include <sys/types.h>

namespace chipshift::test {

class ChildProcess {
public:
    // Default actions for SIGINT, SIGTERM and SIGHUP, except those in
    // ignored (as nohup or "&" from a script leave them), nothing blocked,
    // standard output to /dev/null. In a process group of its own, which
    // signalGroup() reaches as Ctrl-C on a terminal reaches the foreground
    // job.
    explicit ChildProcess(const std::vector<std::string>& args, const std::vector<int>& ignored = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads standard error until mark has appeared count times, or to its end.
    void awaitText(const std::string& mark, int count = 1);
    void signal(int signo);
    void signalGroup(int signo);
    // Standard error as read so far.
    const std::string& errorText() const { return text_; }
    // Reads standard error to its end and returns the raw wait status.
    int wait();

private:
    bool readSome();

    pid_t pid_ = -1;
    int err_ = -1;
    std::string text_;
};

// Whether the process was killed by signo, as a shell needs to see it to
// stop its loop (an exit with 128 + signo is a program that handled it).
bool killedBy(int status, int signo);
// Whether it exited with status 0.
bool exitedNormally(int status);

}  // namespace chipshift::test
