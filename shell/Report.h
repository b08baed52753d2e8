#pragma once
// What the programs tell the user, as an identifier and its values. The runs,
// the command line and the window report; the side that talks to the user
// puts a report into words (shell/Wording.h) in the user's language.

#include "codec/ImageError.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace chipshift {

// Every phrase with its original text; "%1" and on stand for the values, in
// order. The window's and the runs' messages are the original Japanese, the
// command line's texts English.
#define CHIPSHIFT_PHRASES(X)                                                                                 \
    /* The runs' messages. */                                                                                \
    X(NoFile, "ﾌｧｲﾙがありません")                                                                            \
    X(NoFolder, "ﾌｫﾙﾀﾞがありません")                                                                         \
    X(WrongSize, "不正なサイズです。")                                                                       \
    X(Done, "処理完了！")                                                                                    \
    X(NoSourceFolder, "変換元ﾌｫﾙﾀﾞがありません")                                                             \
    X(NoTargetFolder, "変換先ﾌｫﾙﾀﾞがありません")                                                             \
    X(BatchRunning, "処理中...%1/%2") /* the entry's number from 0, the number of entries */                 \
    X(BatchDone, "処理完了")                                                                                 \
    X(NotBmpOrPng, "bmpもしくはpng以外対応してません。")                                                     \
    X(WouldReplaceSource, "変換元ﾌｧｲﾙを上書きするため変換しません: %1")                                       \
    X(WouldReplaceEarlierOutputs, "%1: 先に変換した %2 の出力を上書きするため変換しません") /* entry, earlier */                    \
    X(UnexpectedError, "an unexpected error ended this action")                                              \
    X(UnexpectedReadingError, "%1: an unexpected error ended the reading")                                   \
    X(UnexpectedConversionError, "an unexpected error ended the conversion")                                 \
    /* The command line's. */                                                                                \
    X(Usage,                                                                                                 \
      "Usage:\n"                                                                                             \
      "  %1                                   open the window\n"                                             \
      "  %1 SHEET_FILE                        open the window with the sheet's preview\n"                    \
      "  %1 SOURCE_FILE TARGET_FOLDER         convert one sheet\n"                                           \
      "  %1 --folder SOURCE_FOLDER TARGET_FOLDER\n"                                                          \
      "                                            convert every %2 of a folder\n"                           \
      "  %1 --dry-run --folder SOURCE_FOLDER TARGET_FOLDER\n"                                                \
      "                                            say what the folder run would do, writing nothing\n"     \
      "  %1 --template FILE ...               any of the above with FILE as the template\n"                  \
      "  %1 --help                            show this text\n"                                              \
      "  %1 --version                         show the version\n"                                            \
      "\n"                                                                                                   \
      "Put -- before the two paths when a path begins with \"-\".\n"                                         \
      "The template is the first of these that exists, looked for at every load:\n"                          \
      "the FILE of --template (alone, when given); moto.bmp beside the program;\n"                           \
      "the user's own $XDG_CONFIG_HOME/chipshift/moto.bmp (else\n"                                           \
      "~/.config/chipshift/moto.bmp); the installed default\n"                                               \
      "../share/chipshift/moto.bmp from the program's folder.\n"                                             \
      "--lang ja or --lang en shows the texts in Japanese or English, whatever the\n"                        \
      "locale says.\n"                                                                                       \
      "Messages go to standard output; errors, the running count of a folder run,\n"                         \
      "every entry it passes over (and why) and its closing summary to standard error;\n"                    \
      "a dry run exits as the run would have.\n"                                                             \
      "Ctrl-C (or SIGTERM, SIGHUP) during a folder run stops it after the sheet in work;\n"                  \
      "a second one, or one during a single-file run, stops it at once, removing the\n"                      \
      "file being written.\n"                                                                                \
      "\n"                                                                                                   \
      "Exit status: 0 completed, 1 refused (the message says why), 2 error,\n"                               \
      "64 usage error (the first line says what was wrong),\n"                                               \
      "128 + the signal's number (130 for Ctrl-C) stopped by a signal.\n")                                   \
    X(NoDisplay, "%1: no display to open the window on; the command line works without one.")                \
    X(FolderTwice, "--folder is given twice")                                                                \
    X(FolderAfterPaths, "--folder must come before the paths")                                               \
    X(TakesNoArguments, "%1 takes no other arguments")                                                       \
    X(UnknownOption, "unknown option \"%1\" (put -- before a path that begins with \"-\")")                  \
    X(MissingPaths, "missing %1 and TARGET_FOLDER") /* SOURCE_FILE or SOURCE_FOLDER */                      \
    X(MissingTarget, "missing TARGET_FOLDER after \"%1\"")                                                   \
    X(TooManyPaths, "too many paths: %1 given, two expected (%2 and TARGET_FOLDER)")                         \
    X(TemplateNeedsFile, "--template needs a FILE (write --template=FILE for a name that begins with \"-\")")   \
    X(TemplateNeedsFileAfterEquals, "--template needs a FILE")                                               \
    X(TemplateTwice, "--template is given twice")                                                            \
    X(DryRunNeedsFolder, "--dry-run needs --folder")                                                         \
    X(LangNoTranslations, "--lang: this build has no translations")                                          \
    X(LangTakes, "--lang takes %1") /* the languages there are, "en or ja" */                                \
    X(PassedOver, "%1: passed over: %2") /* the entry, the reason */                                         \
    X(PassedOverSize, "%1 x %2 pixels, a sheet is %3 x %4")                                                  \
    X(PassedOverFolder, "a folder")                                                                          \
    X(PassedOverNoExtension, "no extension (only %1 are read)")                                              \
    X(PassedOverExtension, "extension \"%1\" (only %2 are read)")                                            \
    X(PassedOverReplacing, "an output would replace the source file %1")                                     \
    X(PassedOverReplacingOutputs, "an output would replace an output of %1, converted before it")            \
    X(ListOfTwo, "%1 and %2") /* the last two items of a list */                                             \
    X(ListOfMore, "%1, %2")   /* the items before them */                                                    \
    X(ListOrTwo, "%1 or %2")  /* the last two of a list of choices */                                        \
    X(SummaryOneEntry, "%1: %2 entry: %3 converted, %4 passed over, %5") /* the program, counts, ending */   \
    X(SummaryEntries, "%1: %2 entries: %3 converted, %4 passed over, %5")                                    \
    X(EndedCompleted, "completed")                                                                           \
    X(EndedBySignal, "stopped early by %1 (%2 left)") /* the signal, the entries left */                     \
    X(EndedNoTargetFolder, "stopped early: no target folder (%1 left)")                                      \
    X(EndedByError, "stopped early by an error (%1 left)")                                                   \
    X(DryRunSummary, "%1 (a dry run: nothing was written)") /* the summary line */                           \
    X(SignalNumber, "signal %1")

enum class Phrase {
#define CHIPSHIFT_PHRASE_ID(id, text) id,
    CHIPSHIFT_PHRASES(CHIPSHIFT_PHRASE_ID)
#undef CHIPSHIFT_PHRASE_ID
};

// Every phrase, in the order above.
const std::vector<Phrase>& allPhrases();
// The phrase's original text, "%1" and on not yet filled in.
std::string_view originalText(Phrase phrase);
// The phrase's identifier ("NoFile"), for logs and tests.
std::string_view identifierOf(Phrase phrase);

struct Report {
    // A phrase of the programs, a fault of reading or writing, or a text
    // that came from elsewhere (another error's message), shown as it is:
    // the one value.
    std::variant<Phrase, ImageFault, std::monostate> id;
    std::vector<std::string> values;

    Report(Phrase phrase, std::vector<std::string> values = {}) : id(phrase), values(std::move(values)) {}
    Report(ImageFault fault, std::vector<std::string> values) : id(fault), values(std::move(values)) {}
    static Report asItIs(std::string text) { return Report(std::monostate{}, {std::move(text)}); }
    bool operator==(const Report&) const = default;

private:
    Report(std::monostate, std::vector<std::string> values) : id(std::monostate{}), values(std::move(values)) {}
};

// The report of an error: an ImageError's fault and values, any other
// error's message as it is.
Report reportOf(const std::exception& error);

// The identifier and the values, e.g. "WouldReplaceSource /maps/town.png":
// what the tests record.
std::string identifierOf(const Report& report);

}  // namespace chipshift
