#pragma once
// Whether the window's settings file may be read, found out before anything
// opens it: QSettings would wait for ever on a FIFO (the window would never
// appear) and would read and keep a file of any size whole.

#include <cstdint>
#include <string>

namespace chipshift {

// Far more than the window ever writes (a few paths and flags), far less
// than would cost the window time or memory to read.
constexpr std::uint64_t kMaxSettingsFileBytes = std::uint64_t{1} << 20;

struct SettingsFileCheck {
    enum class Verdict {
        Readable,    // a regular file of sensible size, or none yet
        NotRegular,  // a FIFO, folder, device or socket
        TooLarge,    // over kMaxSettingsFileBytes
        Unreadable,  // its state could not be found out (error holds errno)
    };
    Verdict verdict = Verdict::Readable;
    std::uint64_t size = 0;  // TooLarge: the file's size
    int error = 0;           // Unreadable: why
};

// Looks at path (following a link, as reading it would) without opening it.
SettingsFileCheck checkSettingsFile(const std::string& path);

}  // namespace chipshift
