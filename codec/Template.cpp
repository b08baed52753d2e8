#include "codec/Template.h"

#include "codec/BmpReader.h"
#include "codec/ImageError.h"

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

namespace chipshift {

namespace {

// Whether something is at path. Only a plain absence counts as missing: a
// place that cannot be looked into (no permission) is taken, and its load
// says what is wrong rather than quietly passing to the next place.
bool present(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    return errno != ENOENT && errno != ENOTDIR;
}

}  // namespace

Template::Template(std::vector<std::string> places) : places_(std::move(places)) {
    if (places_.empty()) throw std::invalid_argument("a template needs at least one place to look at");
}

std::optional<std::string> Template::inUse() const {
    for (const std::string& place : places_)
        if (!place.empty() && present(place)) return place;
    return std::nullopt;
}

std::string Template::path() const { return inUse().value_or(places_.front()); }

void Template::loadInto(Image& image) const { loadInto(image, kMaxImageSide, kMaxImageSide); }

void Template::loadInto(Image& image, int usedWidth, int usedHeight) const {
    const UsedCorner used{usedWidth, usedHeight};
    // The places are opened in turn, the same choice as inUse() makes
    // without a look at each first: a template is loaded for every output.
    for (const std::string& place : places_)
        if (!place.empty() && readBmpIfPresent(image, place, used)) return;
    if (places_.size() > 1) throw TemplateMissing(places_);
    // A single place names itself in the reader's own "cannot open" message.
    readBmp(image, places_.front(), used);
}

}  // namespace chipshift
