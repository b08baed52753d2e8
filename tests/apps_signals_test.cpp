// Both programs as real child processes, stopped by SIGINT, SIGTERM and SIGHUP
// at random points: no temporary file is ever left behind, and a batch
// stopped by one signal leaves every entry with all of its outputs or none.
#include "codec/PngWriter.h"
#include "image/Image.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chipshift {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A running program, its standard error on a pipe.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<int>& ignored = {}) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            // As a shell would start it: default actions, except those a
            // caller like nohup set to "ignore".
            for (int s : kStopSignals) std::signal(s, SIG_DFL);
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
        ::close(fds[1]);
        err_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) wait();
        ::close(err_);
    }

    // Reads standard error until the running count has shown entry n
    // (that is, n entries are done), or to its end.
    void awaitCount(int n) {
        const std::string mark = "処理中..." + std::to_string(n) + "/";
        while (text_.find(mark) == std::string::npos && readSome()) {}
    }
    void signal(int signo) { ::kill(pid_, signo); }
    const std::string& errorText() const { return text_; }
    // The raw wait status.
    int wait() {
        while (readSome()) {}
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    bool readSome() {
        char buf[4096];
        const ssize_t n = ::read(err_, buf, sizeof buf);
        if (n > 0) text_.append(buf, static_cast<std::size_t>(n));
        return n > 0;
    }

    pid_t pid_ = -1;
    int err_ = -1;
    std::string text_;
};

// Exit 128 + signo from the program's own handler, or death by the signal
// itself when it came before the handler was in place or after it was gone.
bool endedBy(int status, int signo) {
    return (WIFEXITED(status) && WEXITSTATUS(status) == 128 + signo) ||
           (WIFSIGNALED(status) && WTERMSIG(status) == signo);
}

// Done before the signal came.
bool completed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::vector<std::string> hiddenFiles(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().front() == '.') out.push_back(e.path().filename().string());
    return out;
}

// Output files per source base name ("s3_00.png" counts for "s3").
std::map<std::string, int> outputsPerSheet(const std::string& folder) {
    std::map<std::string, int> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.front() != '.') ++out[name.substr(0, name.find('_'))];
    }
    return out;
}

class Signals : public testing::Test {
public:
    void SetUp() override {
        fs::create_directory(src);
        // Noise, so that every output takes its time to compress.
        std::uint32_t state = 7;
        const auto noise = [&](int, int) { return (state = state * 1664525u + 1013904223u) >> 8; };
        for (int i = 0; i < kSheets; ++i)
            test::writeBmp(test::makeImage(288, 256, PixelFormat::Rgb24, {}, noise), src + "/s" + std::to_string(i) + ".bmp");
        test::writeBmp(test::makeImage(480, 256, PixelFormat::Rgb24, {}, noise), dir / "chips.bmp");
    }

    // A fresh, empty target folder.
    std::string target() {
        const std::string out = dir / ("out" + std::to_string(++targets_));
        fs::create_directory(out);
        return out;
    }
    std::vector<std::string> batch(const std::string& out) const { return {ACTORFORGE_BIN, "--folder", src, out}; }
    std::vector<std::string> single(const std::string& out) const { return {MAPFORGE_BIN, dir / "chips.bmp", out}; }

    // How long a whole run of args takes here, to spread the signals over it.
    static std::chrono::microseconds duration(const std::vector<std::string>& args) {
        const auto start = std::chrono::steady_clock::now();
        Child(args).wait();
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }

    static constexpr int kSheets = 4;
    static constexpr int kTries = 20;
    TempDir dir;
    const std::string src = dir / "src";
    std::mt19937 random{20240611};
    int targets_ = 0;

    std::chrono::microseconds upTo(std::chrono::microseconds limit) {
        return std::chrono::microseconds(std::uniform_int_distribution<long>(0, limit.count())(random));
    }
    int anySignal() { return kStopSignals[std::uniform_int_distribution<int>(0, 2)(random)]; }
};

TEST_F(Signals, OneSignalInABatchFinishesTheSheetInWork) {
    const auto perSheet = duration(batch(target())) / kSheets;
    for (int t = 0; t < kTries; ++t) {
        const int signo = anySignal();
        const int after = std::uniform_int_distribution<int>(1, kSheets - 1)(random);
        SCOPED_TRACE("try " + std::to_string(t) + ": signal " + std::to_string(signo) + " after entry " +
                     std::to_string(after));
        const std::string out = target();
        Child child(batch(out));
        child.awaitCount(after);
        ::usleep(static_cast<useconds_t>(upTo(perSheet).count()));
        child.signal(signo);
        const int status = child.wait();
        const auto sets = outputsPerSheet(out);
        // Done before the signal came, or stopped after the sheet in work.
        EXPECT_TRUE(endedBy(status, signo) || (completed(status) && sets.size() == kSheets)) << status;
        EXPECT_EQ(hiddenFiles(out), std::vector<std::string>{});
        EXPECT_GE(sets.size(), std::size_t(after));
        for (const auto& [sheet, files] : sets) EXPECT_EQ(files, 8) << sheet;
    }
}

TEST_F(Signals, ASecondSignalOrOneInASingleRunRemovesTheFileInFlight) {
    const auto perSheet = duration(batch(target())) / kSheets;
    const auto wholeSingle = duration(single(target()));
    for (int t = 0; t < kTries; ++t) {
        SCOPED_TRACE("try " + std::to_string(t));
        {
            const std::string out = target();
            Child child(batch(out));
            child.awaitCount(std::uniform_int_distribution<int>(1, kSheets - 1)(random));
            const int first = anySignal(), second = anySignal();
            ::usleep(static_cast<useconds_t>(upTo(perSheet).count()));
            child.signal(first);
            ::usleep(static_cast<useconds_t>(upTo(perSheet / 4).count()));
            child.signal(second);
            const int status = child.wait();
            EXPECT_TRUE(endedBy(status, second) || endedBy(status, first) || completed(status)) << status;
            EXPECT_EQ(hiddenFiles(out), std::vector<std::string>{});
        }
        {
            const std::string out = target();
            const int signo = anySignal();
            Child child(single(out));
            ::usleep(static_cast<useconds_t>(upTo(wholeSingle).count()));
            child.signal(signo);
            const int status = child.wait();
            EXPECT_TRUE(endedBy(status, signo) || completed(status)) << status;
            EXPECT_EQ(hiddenFiles(out), std::vector<std::string>{});
        }
    }
}

TEST_F(Signals, AnInheritedIgnoreIsKept) {
    // Started with nohup (SIGHUP ignored) and from a script with "&" (SIGINT
    // ignored): those signals do not stop the batch.
    for (const int signo : {SIGINT, SIGHUP}) {
        const std::string out = target();
        Child child(batch(out), {SIGINT, SIGHUP});
        child.awaitCount(1);
        child.signal(signo);
        const int status = child.wait();
        EXPECT_TRUE(completed(status)) << signo << ": " << status;
        EXPECT_EQ(outputsPerSheet(out).size(), std::size_t(kSheets));
    }
}

TEST_F(Signals, ASignalIsActedOnAtTheNextEntryEvenWhenEntriesArePassedOver) {
    // Thirty large pictures that are no sheet (links to one file), then a
    // sheet: Ctrl-C during the pictures stops the run before the sheet.
    const std::string many = dir / "many";
    fs::create_directory(many);
    std::uint32_t state = 3;
    writePng(test::makeImage(1500, 1500, PixelFormat::Rgb24, {},
                             [&](int, int) { return (state = state * 1664525u + 1013904223u) >> 8; }),
             many + "/big00.png");
    for (int i = 1; i < 30; ++i)
        fs::create_hard_link(many + "/big00.png", many + "/big" + std::to_string(10 + i) + ".png");
    fs::copy_file(src + "/s0.bmp", many + "/zz.bmp");
    const std::string out = target();
    Child child({ACTORFORGE_BIN, "--folder", many, out});
    child.awaitCount(1);
    child.signal(SIGINT);
    const int status = child.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGINT) << status;
    EXPECT_TRUE(fs::is_empty(out));
    EXPECT_NE(child.errorText().find("0 converted"), std::string::npos) << child.errorText();
    EXPECT_NE(child.errorText().find("stopped early by Ctrl-C"), std::string::npos) << child.errorText();
}

}  // namespace
}  // namespace chipshift
