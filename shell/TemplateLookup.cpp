#include "shell/TemplateLookup.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

#ifndef CHIPSHIFT_DATA_FROM_BIN
#define CHIPSHIFT_DATA_FROM_BIN "../share/chipshift"
#endif

namespace chipshift {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// folder + relative, with each leading "../" taking one folder off the end,
// so that the place reads as the user would write it (/usr/share/…, not
// /usr/bin/../share/…). The root folder is its own parent.
std::string beside(std::string folder, std::string relative) {
    while (relative.starts_with("../") && folder.starts_with('/')) {
        if (folder.size() > 1) {
            folder.pop_back();  // the trailing "/"
            folder.erase(folder.rfind('/') + 1);
        }
        relative.erase(0, 3);
    }
    return folder + relative;
}

}  // namespace

std::vector<std::string> templatePlaces(const TemplateSearch& search) {
    if (!search.given.empty()) return {search.given};
    const std::string exe = withSlash(search.executableFolder);
    std::vector<std::string> places{exe + "moto.bmp"};
    // A relative $XDG_CONFIG_HOME is not valid and is ignored.
    if (search.xdgConfigHome.starts_with('/'))
        places.push_back(withSlash(search.xdgConfigHome) + "chipshift/moto.bmp");
    else if (!search.home.empty())
        places.push_back(withSlash(search.home) + ".config/chipshift/moto.bmp");
    places.push_back(beside(exe, std::string(CHIPSHIFT_DATA_FROM_BIN) + "/moto.bmp"));
    return places;
}

TemplateSearch templateSearchHere(std::string given) {
    return {std::move(given), executableFolder(), environment("XDG_CONFIG_HOME"), environment("HOME")};
}

Template programTemplate(std::string given) { return Template(templatePlaces(templateSearchHere(std::move(given)))); }

std::string executableFolder() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0) return "./";
    buffer.resize(static_cast<std::size_t>(n));
    return buffer.substr(0, buffer.rfind('/') + 1);
}

}  // namespace chipshift
