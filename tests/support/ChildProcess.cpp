/*
 * Starts a program with fork and execv and keeps its standard error on a pipe. Every read goes
 * through readSome, so awaitText and wait add to the same text; wait reaps the child, and the
 * destructor does so when no test did.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chipshift::test {

namespace {

std::size_t occurrences(const std::string& text, const std::string& mark) {
    std::size_t n = 0;
    // Counts without overlap: "aa" in "aaa" is one.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) ++n;
    return n;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<int>& ignored) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    // The close-on-exec read end never reaches the program, while the dup2 copy on standard error
    // stays open across execv.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        ::setpgid(0, 0);
        // Dispositions and the signal mask come from the test process, so they are reset here; the
        // ignored ones are set last and win.
        for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
        for (int s : ignored) std::signal(s, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Set on both sides, so that a signal to the group right after the
    // start finds it.
    ::setpgid(pid_, pid_);
    ::close(fds[1]);
    // The write end is closed above so reads see end of file once the child's copies close.
    err_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) wait();
    ::close(err_);
}

void ChildProcess::awaitText(const std::string& mark, int count) {
    while (occurrences(text_, mark) < static_cast<std::size_t>(count) && readSome()) {}
}

void ChildProcess::signal(int signo) { ::kill(pid_, signo); }

void ChildProcess::signalGroup(int signo) { ::kill(-pid_, signo); }

int ChildProcess::wait() {
    // Drains standard error first, so a child blocked on a full pipe can finish.
    while (readSome()) {}
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

bool ChildProcess::readSome() {
    char buf[4096];
    const ssize_t n = ::read(err_, buf, sizeof buf);
    if (n > 0) text_.append(buf, static_cast<std::size_t>(n));
    // False at end of file or on a read error, which ends each reading loop.
    return n > 0;
}

bool killedBy(int status, int signo) { return WIFSIGNALED(status) && WTERMSIG(status) == signo; }

bool exitedNormally(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace chipshift::test
