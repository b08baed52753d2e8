#include "shell/TemplateLookup.h"

#include <climits>
#include <unistd.h>

namespace chipshift {

std::string executableFolder() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0) return "./";
    buffer.resize(static_cast<std::size_t>(n));
    return buffer.substr(0, buffer.rfind('/') + 1);
}

Template templateBesideExecutable() { return Template(executableFolder() + "moto.bmp"); }

}  // namespace chipshift
