#include "translations/wording/TranslatedWording.h"

#include <QCoreApplication>

namespace chipshift {

namespace {

// Every text the translators see: the runs' messages ("Messages"), the
// command line's texts ("CommandLine") and the errors of reading and writing
// ("Errors"), each the original text as the plain layers hold it. "%1" and
// on are the report's values.
template <class Id>
struct Entry {
    Id id;
    const char* context;
    const char* text;
};

constexpr Entry<Phrase> kPhrases[] = {
    {Phrase::NoFile, "Messages", QT_TRANSLATE_NOOP("Messages", "ﾌｧｲﾙがありません")},
    {Phrase::NoFolder, "Messages", QT_TRANSLATE_NOOP("Messages", "ﾌｫﾙﾀﾞがありません")},
    {Phrase::WrongSize, "Messages", QT_TRANSLATE_NOOP("Messages", "不正なサイズです。")},
    {Phrase::Done, "Messages", QT_TRANSLATE_NOOP("Messages", "処理完了！")},
    {Phrase::NoSourceFolder, "Messages", QT_TRANSLATE_NOOP("Messages", "変換元ﾌｫﾙﾀﾞがありません")},
    {Phrase::NoTargetFolder, "Messages", QT_TRANSLATE_NOOP("Messages", "変換先ﾌｫﾙﾀﾞがありません")},
    //: %1 the number of entries done, %2 the number of entries
    {Phrase::BatchRunning, "Messages", QT_TRANSLATE_NOOP("Messages", "処理中...%1/%2")},
    {Phrase::BatchDone, "Messages", QT_TRANSLATE_NOOP("Messages", "処理完了")},
    {Phrase::NotBmpOrPng, "Messages", QT_TRANSLATE_NOOP("Messages", "bmpもしくはpng以外対応してません。")},
    //: %1 the source file
    {Phrase::WouldReplaceSource, "Messages", QT_TRANSLATE_NOOP("Messages", "変換元ﾌｧｲﾙを上書きするため変換しません: %1")},
    //: %1 the entry passed over, %2 the earlier entry whose outputs it would replace
    {Phrase::WouldReplaceEarlierOutputs, "Messages", QT_TRANSLATE_NOOP("Messages", "%1: 先に変換した %2 の出力を上書きするため変換しません")},
    {Phrase::UnexpectedError, "Messages", QT_TRANSLATE_NOOP("Messages", "an unexpected error ended this action")},
    //: %1 the file
    {Phrase::UnexpectedReadingError, "Messages", QT_TRANSLATE_NOOP("Messages", "%1: an unexpected error ended the reading")},
    {Phrase::UnexpectedConversionError, "Messages", QT_TRANSLATE_NOOP("Messages", "an unexpected error ended the conversion")},
    //: %1 the program's name, %2 the extensions read (".png, .bmp and .xyz"). Keep the options, the upper-case names and the columns.
    {Phrase::Usage, "CommandLine",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Usage:\n"
                       "  %1                                   open the window\n"
                       "  %1 SHEET_FILE                        open the window with the sheet's preview\n"
                       "  %1 SOURCE_FILE TARGET_FOLDER         convert one sheet\n"
                       "  %1 --folder SOURCE_FOLDER TARGET_FOLDER\n"
                       "                                            convert every %2 of a folder\n"
                       "  %1 --dry-run --folder SOURCE_FOLDER TARGET_FOLDER\n"
                       "                                            say what the folder run would do, writing nothing\n"
                       "  %1 --template FILE ...               any of the above with FILE as the template\n"
                       "  %1 --help                            show this text\n"
                       "  %1 --version                         show the version\n"
                       "\n"
                       "Put -- before the two paths when a path begins with \"-\".\n"
                       "The template is the first of these that exists, looked for at every load:\n"
                       "the FILE of --template (alone, when given); moto.bmp beside the program;\n"
                       "the user's own $XDG_CONFIG_HOME/chipshift/moto.bmp (else\n"
                       "~/.config/chipshift/moto.bmp); the installed default\n"
                       "../share/chipshift/moto.bmp from the program's folder.\n"
                       "--lang ja or --lang en shows the texts in Japanese or English, whatever the\n"
                       "locale says.\n"
                       "Messages go to standard output; errors, the running count of a folder run,\n"
                       "every entry it passes over (and why) and its closing summary to standard error;\n"
                       "a dry run exits as the run would have.\n"
                       "Ctrl-C (or SIGTERM, SIGHUP) during a folder run stops it after the sheet in work;\n"
                       "a second one, or one during a single-file run, stops it at once, removing the\n"
                       "file being written.\n"
                       "\n"
                       "Exit status: 0 completed, 1 refused (the message says why), 2 error,\n"
                       "64 usage error (the first line says what was wrong),\n"
                       "128 + the signal's number (130 for Ctrl-C) stopped by a signal.\n")},
    //: %1 the program's name
    {Phrase::NoDisplay, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: no display to open the window on; the command line works without one.")},
    {Phrase::FolderTwice, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--folder is given twice")},
    {Phrase::FolderAfterPaths, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--folder must come before the paths")},
    //: %1 the option (--help, --version)
    {Phrase::TakesNoArguments, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 takes no other arguments")},
    //: %1 the argument as given
    {Phrase::UnknownOption, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "unknown option \"%1\" (put -- before a path that begins with \"-\")")},
    //: %1 SOURCE_FILE or SOURCE_FOLDER, as in the usage
    {Phrase::MissingPaths, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "missing %1 and TARGET_FOLDER")},
    //: %1 the one path given
    {Phrase::MissingTarget, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "missing TARGET_FOLDER after \"%1\"")},
    //: %1 the number of paths, %2 SOURCE_FILE or SOURCE_FOLDER
    {Phrase::TooManyPaths, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "too many paths: %1 given, two expected (%2 and TARGET_FOLDER)")},
    {Phrase::TemplateNeedsFile, "CommandLine",
     QT_TRANSLATE_NOOP("CommandLine", "--template needs a FILE (write --template=FILE for a name that begins with \"-\")")},
    {Phrase::TemplateNeedsFileAfterEquals, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--template needs a FILE")},
    {Phrase::TemplateTwice, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--template is given twice")},
    {Phrase::DryRunNeedsFolder, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--dry-run needs --folder")},
    {Phrase::LangNoTranslations, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--lang: this build has no translations")},
    //: %1 the languages there are ("en or ja")
    {Phrase::LangTakes, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "--lang takes %1")},
    //: %1 the entry of the folder, %2 the reason
    {Phrase::PassedOver, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: passed over: %2")},
    //: %1 x %2 the size found, %3 x %4 the size of a sheet
    {Phrase::PassedOverSize, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 x %2 pixels, a sheet is %3 x %4")},
    {Phrase::PassedOverFolder, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "a folder")},
    //: %1 the extensions read
    {Phrase::PassedOverNoExtension, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "no extension (only %1 are read)")},
    //: %1 the entry's extension, %2 the extensions read
    {Phrase::PassedOverExtension, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "extension \"%1\" (only %2 are read)")},
    //: %1 the source file
    {Phrase::PassedOverReplacing, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "an output would replace the source file %1")},
    //: %1 the earlier entry of the folder whose outputs would be replaced
    {Phrase::PassedOverReplacingOutputs, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "an output would replace an output of %1, converted before it")},
    //: The last two items of a list: %1 all before, %2 the last
    {Phrase::ListOfTwo, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 and %2")},
    //: Items of a list before the last: %1 all before, %2 the next
    {Phrase::ListOfMore, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1, %2")},
    //: The last two of a list of choices: %1 all before, %2 the last
    {Phrase::ListOrTwo, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 or %2")},
    //: %1 the program's name, %2 the number of entries (1), %3 converted, %4 passed over, %5 how it ended
    {Phrase::SummaryOneEntry, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 entry: %3 converted, %4 passed over, %5")},
    //: %1 the program's name, %2 the number of entries, %3 converted, %4 passed over, %5 how it ended
    {Phrase::SummaryEntries, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1: %2 entries: %3 converted, %4 passed over, %5")},
    {Phrase::EndedCompleted, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "completed")},
    //: %1 the signal ("Ctrl-C (SIGINT)", "SIGTERM"), %2 the number of entries left
    {Phrase::EndedBySignal, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "stopped early by %1 (%2 left)")},
    //: %1 the number of entries left
    {Phrase::EndedNoTargetFolder, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "stopped early: no target folder (%1 left)")},
    //: %1 the number of entries left
    {Phrase::EndedByError, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "stopped early by an error (%1 left)")},
    //: %1 the summary line of the folder run
    {Phrase::DryRunSummary, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1 (a dry run: nothing was written)")},
    //: %1 the signal's number
    {Phrase::SignalNumber, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "signal %1")},
};

constexpr Entry<ImageFault> kFaults[] = {
    //: %1 the file, %2 the system's reason
    {ImageFault::CannotOpen, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot open %1: %2")},
    //: %1 every place looked at, separated by commas
    {ImageFault::TemplateMissing, "Errors", QT_TRANSLATE_NOOP("Errors", "no template moto.bmp found; looked for %1")},
    //: %1 the file, %2 the system's reason
    {ImageFault::CannotRead, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: %2")},
    //: %1 the file
    {ImageFault::NotRegularFolder, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: not a regular file (a folder)")},
    //: %1 the file
    {ImageFault::NotRegularFifo, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: not a regular file (a FIFO)")},
    //: %1 the file
    {ImageFault::NotRegularSocket, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: not a regular file (a socket)")},
    //: %1 the file
    {ImageFault::NotRegularDevice, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: not a regular file (a device)")},
    //: %1 the file
    {ImageFault::NotRegularOther, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: not a regular file (not a plain file)")},
    //: %1 the file, %2 its size, %3 the largest size
    {ImageFault::FileTooLarge, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: the file is too large for an image (%2 bytes, at most %3)")},
    //: %1 the file
    {ImageFault::OutOfMemory, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read %1: not enough memory")},
    //: %1 the file
    {ImageFault::BmpNoSignature, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: the file does not begin with \"BM\"")},
    //: %1 the file
    {ImageFault::BmpFileHeaderCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: file header cut short")},
    //: %1 the file
    {ImageFault::BmpHeaderCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: bitmap header cut short")},
    //: %1 the file, %2 the header size in bytes
    {ImageFault::BmpHeaderSize, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: unsupported bitmap header size %2")},
    //: %1 the file
    {ImageFault::BmpMasks16, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: unsupported 16-bit colour masks (only 5-5-5 and 5-6-5 are read)")},
    //: %1 the file
    {ImageFault::BmpMasks32, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: unsupported 32-bit colour masks (only 8-8-8 in the usual order is read)")},
    //: %1 the file, %2 the bits per pixel
    {ImageFault::BmpBitDepth, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: unsupported bit depth %2")},
    //: %1 the file, %2 x %3 the size
    {ImageFault::BmpInvalidSize, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: invalid size %2 x %3")},
    //: %1 the file, %2 RLE8 or RLE4, %3 the bits per pixel needed, %4 those found
    {ImageFault::BmpRleDepth, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: %2 compression needs %3 bits per pixel, the file has %4")},
    //: %1 the file, %2 the bits per pixel
    {ImageFault::BmpMaskDepth, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: colour masks with %2 bits per pixel")},
    //: %1 the file
    {ImageFault::BmpMasksCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: colour masks cut short")},
    //: %1 the file, %2 the compression number
    {ImageFault::BmpCompression, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: unsupported compression %2")},
    //: %1 the file
    {ImageFault::BmpTableCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: colour table cut short")},
    //: %1 the file, %2 the offset in bytes
    {ImageFault::BmpOffsetInHeaders, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: pixel data offset %2 points into the headers")},
    //: %1 the file, %2 the offset in bytes
    {ImageFault::BmpOffsetBeyondEnd, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: pixel data offset %2 lies beyond the end of the file")},
    //: %1 the file, %2 x %3 the size, %4 the largest side
    {ImageFault::BmpTooLarge, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: size %2 x %3 exceeds the limit of %4 pixels a side")},
    //: %1 the file
    {ImageFault::BmpPixelsCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read Windows bitmap %1: pixel data cut short")},
    //: %1 the file
    {ImageFault::PngNoSignature, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: not a PNG file (no PNG signature)")},
    //: %1 the file
    {ImageFault::PngChunkTooLong, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: PNG image data is damaged or ends early (chunk longer than the file)")},
    //: %1 the file, %2 the PNG library's reason
    {ImageFault::PngDamaged, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: damaged PNG file (%2)")},
    //: %1 the file
    {ImageFault::PngEndsEarly, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: damaged PNG file (file ends early)")},
    //: %1 the file, %2 the PNG library's reason
    {ImageFault::PngInvalidHeader, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: damaged PNG file (invalid header: %2)")},
    //: %1 the file
    {ImageFault::PngNoImageData, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: damaged PNG file (no image data)")},
    //: %1 the file, %2 the PNG library's reason
    {ImageFault::PngDataDamaged, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: PNG image data is damaged or ends early (%2)")},
    //: %1 the file
    {ImageFault::PngDataEndsEarly, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: PNG image data is damaged or ends early (file ends early)")},
    //: %1 the file, %2 the PNG library's reason
    {ImageFault::PngDamagedAfterData, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: damaged PNG file after the image data (%2)")},
    //: %1 the file
    {ImageFault::PngEndsEarlyAfterData, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: damaged PNG file after the image data (file ends early)")},
    //: %1 the file, %2 x %3 the size, %4 the largest side
    {ImageFault::PngTooLarge, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: size %2 x %3 exceeds the limit of %4 pixels a side")},
    //: %1 the file
    {ImageFault::XyzNoSignature, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the file does not begin with \"XYZ1\"")},
    //: %1 the file
    {ImageFault::XyzHeaderCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: header cut short")},
    //: %1 the file, %2 x %3 the size
    {ImageFault::XyzInvalidSize, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: invalid size %2 x %3")},
    //: %1 the file, %2 x %3 the size, %4 the largest side
    {ImageFault::XyzTooLarge, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: size %2 x %3 exceeds the limit of %4 pixels a side")},
    //: %1 the file
    {ImageFault::XyzNoDecompressor, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the decompressor could not be set up")},
    //: %1 the file
    {ImageFault::XyzCutShort, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the compressed picture data is cut short")},
    //: %1 the file
    {ImageFault::XyzPresetDictionary, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the compressed picture data is damaged (it asks for a preset dictionary)")},
    //: %1 the file, %2 the decompressor's reason
    {ImageFault::XyzDamaged, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the compressed picture data is damaged (%2)")},
    //: %1 the file, %2 the number of bytes expected
    {ImageFault::XyzInflatesToMore, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the picture data inflates to more than the %2 bytes expected")},
    //: %1 the file, %2 the number of bytes found, %3 those expected
    {ImageFault::XyzInflatesToLess, "Errors", QT_TRANSLATE_NOOP("Errors", "cannot read XYZ picture %1: the picture data inflates to %2 bytes instead of %3")},
    //: %1 the file
    {ImageFault::PngTooManyColours, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot write PNG: the image holds more colours than its pixel format allows")},
    //: %1 the file
    {ImageFault::PngEmptyImage, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot write an empty image as PNG")},
    //: %1 the file, %2 the system's reason
    {ImageFault::CannotCreate, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot create the file (%2)")},
    //: %1 the file, %2 the system's reason
    {ImageFault::CannotWrite, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot write the file (%2)")},
    //: %1 the file, %2 the system's reason
    {ImageFault::CannotReplace, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot replace the file (%2)")},
    //: %1 the file
    {ImageFault::WritePathIsFolder, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot write the file: the path names a folder")},
    //: %1 the file
    {ImageFault::ReadOnly, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot replace the file: it is read-only")},
    //: %1 the file
    {ImageFault::NoTargetFolderGiven, "Errors", QT_TRANSLATE_NOOP("Errors", "%1: cannot create the file: no target folder given")},
};

template <class Id, std::size_t N>
const Entry<Id>* find(const Entry<Id> (&table)[N], Id id) {
    for (const Entry<Id>& entry : table)
        if (entry.id == id) return &entry;
    return nullptr;
}

template <class Id, std::size_t N>
std::string translated(const Entry<Id> (&table)[N], Id id) {
    const Entry<Id>* entry = find(table, id);
    // A text missing here (none is: a test holds both lists together) keeps
    // its original words.
    if (!entry) return std::string(originalText(id));
    return QCoreApplication::translate(entry->context, entry->text).toStdString();
}

}  // namespace

std::string TranslatedWording::textOf(Phrase phrase) const { return translated(kPhrases, phrase); }

std::string TranslatedWording::textOf(ImageFault fault) const { return translated(kFaults, fault); }

const Wording& translatedWording() {
    static const TranslatedWording wording;
    return wording;
}

std::optional<TranslationSource> translationSourceOf(Phrase phrase) {
    const Entry<Phrase>* entry = find(kPhrases, phrase);
    if (!entry) return std::nullopt;
    return TranslationSource{entry->context, entry->text};
}

std::optional<TranslationSource> translationSourceOf(ImageFault fault) {
    const Entry<ImageFault>* entry = find(kFaults, fault);
    if (!entry) return std::nullopt;
    return TranslationSource{entry->context, entry->text};
}

}  // namespace chipshift
