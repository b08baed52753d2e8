#pragma once
// The template bitmap moto.bmp that every output is built on.

#include "image/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace chipshift {

class Template {
public:
    // The template at path.
    explicit Template(std::string path) : places_{std::move(path)} {}
    // The first of places that exists, in their order. Looked for afresh at
    // every load, so a template put into an earlier place (or taken away
    // from one) is seen by the next load. places must not be empty.
    explicit Template(std::vector<std::string> places);

    // Every place a load looks at, in order.
    const std::vector<std::string>& places() const { return places_; }
    // The place a load would read now: the first that exists (even one that
    // cannot be read, whose load then says why). Nothing when none exists.
    std::optional<std::string> inUse() const;
    // The place in use now, else the first place.
    std::string path() const;

    // Reads the template from disk into image, every time: nothing is cached,
    // so a template changed between two loads is seen by the second. A
    // missing or damaged template throws ImageError naming its full path; when
    // none of several places holds one, TemplateMissing naming each of them.
    void loadInto(Image& image) const;
    // The same for a caller that uses only the template's top-left
    // usedWidth x usedHeight pixels and cuts the image to that size next:
    // the pixels beyond may be left out. The file is read and checked whole.
    void loadInto(Image& image, int usedWidth, int usedHeight) const;

private:
    std::vector<std::string> places_;
};

}  // namespace chipshift
