#pragma once

#include <stdexcept>
#include <string>

namespace chipshift {

// Every failure of reading or writing an image file. The message names the
// path as it was passed in, so the user can tell which file is at fault.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No template in any of the places looked at; the message names them all.
class TemplateMissing : public ImageError {
public:
    using ImageError::ImageError;
};

// A sound image whose header claims more than the size limit. Not damage:
// the runs treat it as a sheet of the wrong size, without reading its pixels.
class ImageTooLarge : public ImageError {
public:
    ImageTooLarge(const std::string& message, int width, int height)
        : ImageError(message), width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace chipshift
