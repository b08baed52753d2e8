#pragma once

#include "codec/TextTable.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace chipshift {

// Every way reading or writing an image file can fail, in the order of
// codec/ImageFaultList.h, which holds each one's original English text. The
// texts are the messages (what()) of the errors; the layer that talks to the
// user words the fault and its values in the user's language.
enum class ImageFault {
#define CHIPSHIFT_IMAGE_FAULT(id, marked) id,
#include "codec/ImageFaultList.h"
#undef CHIPSHIFT_IMAGE_FAULT
};

// Every fault, in the order above.
const std::vector<ImageFault>& allImageFaults();
// The fault's original text, "%1" and on not yet filled in.
std::string_view originalText(ImageFault fault);
// The fault's identifier ("CannotOpen"), for logs and tests.
std::string_view identifierOf(ImageFault fault);
// The fault's whole entry, with its context in the translation files.
const TextEntry<ImageFault>& textEntryOf(ImageFault fault);

// The text with "%1" to "%9" replaced by the values, in one pass, so that a
// value that itself holds "%2" stays as it is. A number without a value
// stays as it stands.
std::string fillIn(std::string_view text, const std::vector<std::string>& values);

// Every failure of reading or writing an image file: the fault and its
// values; the message is the fault's original text filled in.
class ImageError : public std::runtime_error {
public:
    // list, when given, is the fault's last value: items that the message
    // joins with ", " and the user's wording with its own separator.
    ImageError(ImageFault fault, std::vector<std::string> values, std::vector<std::string> list = {});
    ImageFault fault() const { return fault_; }
    const std::vector<std::string>& values() const { return values_; }
    const std::vector<std::string>& list() const { return list_; }

private:
    ImageFault fault_;
    std::vector<std::string> values_;
    std::vector<std::string> list_;
};

// Throws the fault of reading the file at path; more are its other values.
[[noreturn]] void throwImageError(ImageFault fault, const std::string& path, std::vector<std::string> more = {});

// No template in any of the places looked at; the message names them all.
class TemplateMissing : public ImageError {
public:
    // looked: every place, in order.
    explicit TemplateMissing(std::vector<std::string> looked)
        : ImageError(ImageFault::TemplateMissing, {}, std::move(looked)) {}
};

// A sound image whose header claims more than the size limit. Not damage:
// the runs treat it as a sheet of the wrong size, without reading its pixels.
class ImageTooLarge : public ImageError {
public:
    ImageTooLarge(ImageFault fault, std::vector<std::string> values, int width, int height)
        : ImageError(fault, std::move(values)), width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace chipshift
