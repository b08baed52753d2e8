// Every way reading or writing an image file can fail, written once: its
// identifier, its context in the translation files ("Errors") and its
// original English text. "%1" and on stand for the fault's values, in order;
// the first is the path as it was passed in, so the user can tell which file
// is at fault. The "//:" lines are the notes the translators see. Qt's
// lupdate reads this list as it is; the code includes it with
// CHIPSHIFT_IMAGE_FAULT defined to make the enum (codec/ImageError.h) and the
// table of texts (codec/ImageError.cpp). A new fault is one entry here plus
// its translations in translations/chipshift_*.ts.
// No include guard: included once for each use.

//: %1 the file, %2 the system's reason
CHIPSHIFT_IMAGE_FAULT(CannotOpen, CHIPSHIFT_TEXT("Errors", "cannot open %1: %2"))
//: %1 every place looked at, separated by commas
CHIPSHIFT_IMAGE_FAULT(TemplateMissing, CHIPSHIFT_TEXT("Errors", "no template moto.bmp found; looked for %1"))
//: %1 the file, %2 the system's reason
CHIPSHIFT_IMAGE_FAULT(CannotRead, CHIPSHIFT_TEXT("Errors", "cannot read %1: %2"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(NotRegularFolder, CHIPSHIFT_TEXT("Errors", "cannot read %1: not a regular file (a folder)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(NotRegularFifo, CHIPSHIFT_TEXT("Errors", "cannot read %1: not a regular file (a FIFO)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(NotRegularSocket, CHIPSHIFT_TEXT("Errors", "cannot read %1: not a regular file (a socket)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(NotRegularDevice, CHIPSHIFT_TEXT("Errors", "cannot read %1: not a regular file (a device)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(NotRegularOther, CHIPSHIFT_TEXT("Errors", "cannot read %1: not a regular file (not a plain file)"))
//: %1 the file, %2 its size, %3 the largest size
CHIPSHIFT_IMAGE_FAULT(FileTooLarge, CHIPSHIFT_TEXT("Errors", "cannot read %1: the file is too large for an image (%2 bytes, at most %3)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(OutOfMemory, CHIPSHIFT_TEXT("Errors", "cannot read %1: not enough memory"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpNoSignature, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: the file does not begin with \"BM\""))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpFileHeaderCutShort, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: file header cut short"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpHeaderCutShort, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: bitmap header cut short"))
//: %1 the file, %2 the header size in bytes
CHIPSHIFT_IMAGE_FAULT(BmpHeaderSize, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: unsupported bitmap header size %2"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpMasks16, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: unsupported 16-bit colour masks (only 5-5-5 and 5-6-5 are read)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpMasks32, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: unsupported 32-bit colour masks (only 8-8-8 in the usual order is read)"))
//: %1 the file, %2 the bits per pixel
CHIPSHIFT_IMAGE_FAULT(BmpBitDepth, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: unsupported bit depth %2"))
//: %1 the file, %2 x %3 the size
CHIPSHIFT_IMAGE_FAULT(BmpInvalidSize, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: invalid size %2 x %3"))
//: %1 the file, %2 RLE8 or RLE4, %3 the bits per pixel needed, %4 those found
CHIPSHIFT_IMAGE_FAULT(BmpRleDepth, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: %2 compression needs %3 bits per pixel, the file has %4"))
//: %1 the file, %2 the bits per pixel
CHIPSHIFT_IMAGE_FAULT(BmpMaskDepth, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: colour masks with %2 bits per pixel"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpMasksCutShort, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: colour masks cut short"))
//: %1 the file, %2 the compression number
CHIPSHIFT_IMAGE_FAULT(BmpCompression, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: unsupported compression %2"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpTableCutShort, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: colour table cut short"))
//: %1 the file, %2 the offset in bytes
CHIPSHIFT_IMAGE_FAULT(BmpOffsetInHeaders, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: pixel data offset %2 points into the headers"))
//: %1 the file, %2 the offset in bytes
CHIPSHIFT_IMAGE_FAULT(BmpOffsetBeyondEnd, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: pixel data offset %2 lies beyond the end of the file"))
//: %1 the file, %2 x %3 the size, %4 the largest side
CHIPSHIFT_IMAGE_FAULT(BmpTooLarge, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: size %2 x %3 exceeds the limit of %4 pixels a side"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(BmpPixelsCutShort, CHIPSHIFT_TEXT("Errors", "cannot read Windows bitmap %1: pixel data cut short"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngNoSignature, CHIPSHIFT_TEXT("Errors", "%1: not a PNG file (no PNG signature)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngChunkTooLong, CHIPSHIFT_TEXT("Errors", "%1: PNG image data is damaged or ends early (chunk longer than the file)"))
//: %1 the file, %2 the PNG library's reason
CHIPSHIFT_IMAGE_FAULT(PngDamaged, CHIPSHIFT_TEXT("Errors", "%1: damaged PNG file (%2)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngEndsEarly, CHIPSHIFT_TEXT("Errors", "%1: damaged PNG file (file ends early)"))
//: %1 the file, %2 the PNG library's reason
CHIPSHIFT_IMAGE_FAULT(PngInvalidHeader, CHIPSHIFT_TEXT("Errors", "%1: damaged PNG file (invalid header: %2)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngNoImageData, CHIPSHIFT_TEXT("Errors", "%1: damaged PNG file (no image data)"))
//: %1 the file, %2 the PNG library's reason
CHIPSHIFT_IMAGE_FAULT(PngDataDamaged, CHIPSHIFT_TEXT("Errors", "%1: PNG image data is damaged or ends early (%2)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngDataEndsEarly, CHIPSHIFT_TEXT("Errors", "%1: PNG image data is damaged or ends early (file ends early)"))
//: %1 the file, %2 the PNG library's reason
CHIPSHIFT_IMAGE_FAULT(PngDamagedAfterData, CHIPSHIFT_TEXT("Errors", "%1: damaged PNG file after the image data (%2)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngEndsEarlyAfterData, CHIPSHIFT_TEXT("Errors", "%1: damaged PNG file after the image data (file ends early)"))
//: %1 the file, %2 x %3 the size, %4 the largest side
CHIPSHIFT_IMAGE_FAULT(PngTooLarge, CHIPSHIFT_TEXT("Errors", "%1: size %2 x %3 exceeds the limit of %4 pixels a side"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(XyzNoSignature, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the file does not begin with \"XYZ1\""))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(XyzHeaderCutShort, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: header cut short"))
//: %1 the file, %2 x %3 the size
CHIPSHIFT_IMAGE_FAULT(XyzInvalidSize, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: invalid size %2 x %3"))
//: %1 the file, %2 x %3 the size, %4 the largest side
CHIPSHIFT_IMAGE_FAULT(XyzTooLarge, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: size %2 x %3 exceeds the limit of %4 pixels a side"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(XyzNoDecompressor, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the decompressor could not be set up"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(XyzCutShort, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the compressed picture data is cut short"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(XyzPresetDictionary, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the compressed picture data is damaged (it asks for a preset dictionary)"))
//: %1 the file, %2 the decompressor's reason
CHIPSHIFT_IMAGE_FAULT(XyzDamaged, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the compressed picture data is damaged (%2)"))
//: %1 the file, %2 the number of bytes expected
CHIPSHIFT_IMAGE_FAULT(XyzInflatesToMore, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the picture data inflates to more than the %2 bytes expected"))
//: %1 the file, %2 the number of bytes found, %3 those expected
CHIPSHIFT_IMAGE_FAULT(XyzInflatesToLess, CHIPSHIFT_TEXT("Errors", "cannot read XYZ picture %1: the picture data inflates to %2 bytes instead of %3"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngTooManyColours, CHIPSHIFT_TEXT("Errors", "%1: cannot write PNG: the image holds more colours than its pixel format allows"))
//: %1 the file, %2 the palette entry (a number)
CHIPSHIFT_IMAGE_FAULT(PngKeyEntryClash, CHIPSHIFT_TEXT("Errors", "%1: cannot write PNG: palette entry %2 would be transparent, but opaque pixels use it too"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(PngEmptyImage, CHIPSHIFT_TEXT("Errors", "%1: cannot write an empty image as PNG"))
//: %1 the file, %2 the system's reason
CHIPSHIFT_IMAGE_FAULT(CannotCreate, CHIPSHIFT_TEXT("Errors", "%1: cannot create the file (%2)"))
//: %1 the file, %2 the system's reason
CHIPSHIFT_IMAGE_FAULT(CannotWrite, CHIPSHIFT_TEXT("Errors", "%1: cannot write the file (%2)"))
//: %1 the file, %2 the system's reason
CHIPSHIFT_IMAGE_FAULT(CannotReplace, CHIPSHIFT_TEXT("Errors", "%1: cannot replace the file (%2)"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(WritePathIsFolder, CHIPSHIFT_TEXT("Errors", "%1: cannot write the file: the path names a folder"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(ReadOnly, CHIPSHIFT_TEXT("Errors", "%1: cannot replace the file: it is read-only"))
//: %1 the file
CHIPSHIFT_IMAGE_FAULT(NoTargetFolderGiven, CHIPSHIFT_TEXT("Errors", "%1: cannot create the file: no target folder given"))
