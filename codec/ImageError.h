#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace chipshift {

// Every way reading or writing an image file can fail, each with its
// original English text. "%1" and on stand for the fault's values, in order;
// the first is the path as it was passed in, so the user can tell which file
// is at fault. The texts are the messages (what()) of the errors; the layer
// that talks to the user words the fault and its values in the user's
// language.
#define CHIPSHIFT_IMAGE_FAULTS(X)                                                                            \
    X(CannotOpen, "cannot open %1: %2")                                                                      \
    X(TemplateMissing, "no template moto.bmp found; looked for %1") /* every place looked at */               \
    X(CannotRead, "cannot read %1: %2")                                                                      \
    X(NotRegularFolder, "cannot read %1: not a regular file (a folder)")                                     \
    X(NotRegularFifo, "cannot read %1: not a regular file (a FIFO)")                                         \
    X(NotRegularSocket, "cannot read %1: not a regular file (a socket)")                                     \
    X(NotRegularDevice, "cannot read %1: not a regular file (a device)")                                     \
    X(NotRegularOther, "cannot read %1: not a regular file (not a plain file)")                              \
    X(FileTooLarge, "cannot read %1: the file is too large for an image (%2 bytes, at most %3)")             \
    X(OutOfMemory, "cannot read %1: not enough memory")                                                      \
    X(BmpNoSignature, "cannot read Windows bitmap %1: the file does not begin with \"BM\"")                  \
    X(BmpFileHeaderCutShort, "cannot read Windows bitmap %1: file header cut short")                         \
    X(BmpHeaderCutShort, "cannot read Windows bitmap %1: bitmap header cut short")                           \
    X(BmpHeaderSize, "cannot read Windows bitmap %1: unsupported bitmap header size %2")                     \
    X(BmpMasks16, "cannot read Windows bitmap %1: unsupported 16-bit colour masks (only 5-5-5 and 5-6-5 are read)") \
    X(BmpMasks32,                                                                                            \
      "cannot read Windows bitmap %1: unsupported 32-bit colour masks (only 8-8-8 in the usual order is read)") \
    X(BmpBitDepth, "cannot read Windows bitmap %1: unsupported bit depth %2")                                \
    X(BmpInvalidSize, "cannot read Windows bitmap %1: invalid size %2 x %3")                                 \
    X(BmpRleDepth, "cannot read Windows bitmap %1: %2 compression needs %3 bits per pixel, the file has %4") \
    X(BmpMaskDepth, "cannot read Windows bitmap %1: colour masks with %2 bits per pixel")                    \
    X(BmpMasksCutShort, "cannot read Windows bitmap %1: colour masks cut short")                             \
    X(BmpCompression, "cannot read Windows bitmap %1: unsupported compression %2")                           \
    X(BmpTableCutShort, "cannot read Windows bitmap %1: colour table cut short")                             \
    X(BmpOffsetInHeaders, "cannot read Windows bitmap %1: pixel data offset %2 points into the headers")     \
    X(BmpOffsetBeyondEnd, "cannot read Windows bitmap %1: pixel data offset %2 lies beyond the end of the file") \
    X(BmpTooLarge, "cannot read Windows bitmap %1: size %2 x %3 exceeds the limit of %4 pixels a side")      \
    X(BmpPixelsCutShort, "cannot read Windows bitmap %1: pixel data cut short")                              \
    X(PngNoSignature, "%1: not a PNG file (no PNG signature)")                                               \
    X(PngChunkTooLong, "%1: PNG image data is damaged or ends early (chunk longer than the file)")           \
    X(PngDamaged, "%1: damaged PNG file (%2)")                                                               \
    X(PngEndsEarly, "%1: damaged PNG file (file ends early)")                                                \
    X(PngInvalidHeader, "%1: damaged PNG file (invalid header: %2)")                                         \
    X(PngNoImageData, "%1: damaged PNG file (no image data)")                                                \
    X(PngDataDamaged, "%1: PNG image data is damaged or ends early (%2)")                                    \
    X(PngDataEndsEarly, "%1: PNG image data is damaged or ends early (file ends early)")                     \
    X(PngDamagedAfterData, "%1: damaged PNG file after the image data (%2)")                                 \
    X(PngEndsEarlyAfterData, "%1: damaged PNG file after the image data (file ends early)")                  \
    X(PngTooLarge, "%1: size %2 x %3 exceeds the limit of %4 pixels a side")                                 \
    X(XyzNoSignature, "cannot read XYZ picture %1: the file does not begin with \"XYZ1\"")                   \
    X(XyzHeaderCutShort, "cannot read XYZ picture %1: header cut short")                                     \
    X(XyzInvalidSize, "cannot read XYZ picture %1: invalid size %2 x %3")                                    \
    X(XyzTooLarge, "cannot read XYZ picture %1: size %2 x %3 exceeds the limit of %4 pixels a side")         \
    X(XyzNoDecompressor, "cannot read XYZ picture %1: the decompressor could not be set up")                 \
    X(XyzCutShort, "cannot read XYZ picture %1: the compressed picture data is cut short")                   \
    X(XyzPresetDictionary,                                                                                   \
      "cannot read XYZ picture %1: the compressed picture data is damaged (it asks for a preset dictionary)") \
    X(XyzDamaged, "cannot read XYZ picture %1: the compressed picture data is damaged (%2)")                 \
    X(XyzInflatesToMore, "cannot read XYZ picture %1: the picture data inflates to more than the %2 bytes expected") \
    X(XyzInflatesToLess, "cannot read XYZ picture %1: the picture data inflates to %2 bytes instead of %3") \
    X(PngTooManyColours, "%1: cannot write PNG: the image holds more colours than its pixel format allows") \
    X(PngKeyEntryClash,                                                                                      \
      "%1: cannot write PNG: palette entry %2 would be transparent, but opaque pixels use it too")           \
    X(PngEmptyImage, "%1: cannot write an empty image as PNG")                                               \
    X(CannotCreate, "%1: cannot create the file (%2)")                                                       \
    X(CannotWrite, "%1: cannot write the file (%2)")                                                         \
    X(CannotReplace, "%1: cannot replace the file (%2)")                                                     \
    X(WritePathIsFolder, "%1: cannot write the file: the path names a folder")                               \
    X(ReadOnly, "%1: cannot replace the file: it is read-only")                                              \
    X(NoTargetFolderGiven, "%1: cannot create the file: no target folder given")

enum class ImageFault {
#define CHIPSHIFT_FAULT_ID(id, text) id,
    CHIPSHIFT_IMAGE_FAULTS(CHIPSHIFT_FAULT_ID)
#undef CHIPSHIFT_FAULT_ID
};

// Every fault, in the order above.
const std::vector<ImageFault>& allImageFaults();
// The fault's original text, "%1" and on not yet filled in.
std::string_view originalText(ImageFault fault);
// The fault's identifier ("CannotOpen"), for logs and tests.
std::string_view identifierOf(ImageFault fault);

// The text with "%1" to "%9" replaced by the values, in one pass, so that a
// value that itself holds "%2" stays as it is. A number without a value
// stays as it stands.
std::string fillIn(std::string_view text, const std::vector<std::string>& values);

// Every failure of reading or writing an image file: the fault and its
// values; the message is the fault's original text filled in.
class ImageError : public std::runtime_error {
public:
    ImageError(ImageFault fault, std::vector<std::string> values);
    ImageFault fault() const { return fault_; }
    const std::vector<std::string>& values() const { return values_; }

private:
    ImageFault fault_;
    std::vector<std::string> values_;
};

// No template in any of the places looked at; the message names them all.
class TemplateMissing : public ImageError {
public:
    // looked: every place, in order, joined by ", ".
    explicit TemplateMissing(std::string looked) : ImageError(ImageFault::TemplateMissing, {std::move(looked)}) {}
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
