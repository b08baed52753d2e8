#include "shell/StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace chipshift {

namespace {

int firstOutputError = 0;

}  // namespace

void holdClosedStandardStreams() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is taken, and the ones below are open by
        // now: the new descriptor is fd. Read-only, so that writing to it
        // fails (EBADF) as writing to the closed stream would.
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (held != -1 && held != fd) ::close(held);
    }
}

void noteStandardOutputWritten() {
    if (firstOutputError == 0 && std::ferror(stdout)) firstOutputError = errno != 0 ? errno : EIO;
}

int standardOutputError() {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (firstOutputError == 0 && (!flushed || std::ferror(stdout))) firstOutputError = errno != 0 ? errno : EIO;
    return firstOutputError;
}

}  // namespace chipshift
