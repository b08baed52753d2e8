#include "shell/OutputName.h"

#include "codec/ImageError.h"

namespace chipshift {

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string baseNameOf(const std::string& path) {
    std::string name = fileNameOf(path);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string outputName(const std::string& targetFolder, const std::string& sourcePath,
                       const std::string& suffix) {
    // An empty folder text names no folder; with a delimiter added it would
    // name the root folder.
    if (targetFolder.empty())
        throw ImageError(ImageFault::NoTargetFolderGiven, {baseNameOf(sourcePath) + suffix});
    std::string out = targetFolder;
    if (out.back() != '/') out += '/';
    return out + baseNameOf(sourcePath) + suffix;
}

}  // namespace chipshift
