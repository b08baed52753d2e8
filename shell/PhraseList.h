// Every phrase of the programs, written once: its identifier, the context it
// stands under in the translation files, and its original text ("%1" and on
// stand for the report's values, in order). The "//:" lines are the notes the
// translators see. Qt's lupdate reads this list as it is; the code includes
// it with CHIPSHIFT_PHRASE defined to make the enum (shell/Report.h) and the
// table of texts (shell/Report.cpp). A new phrase is one entry here plus its
// translations in translations/chipshift_*.ts (scripts/update-translations).
// No include guard: included once for each use.

// The runs' messages.
CHIPSHIFT_PHRASE(NoFile, CHIPSHIFT_TEXT("Messages", "ﾌｧｲﾙがありません"))
CHIPSHIFT_PHRASE(NoFolder, CHIPSHIFT_TEXT("Messages", "ﾌｫﾙﾀﾞがありません"))
CHIPSHIFT_PHRASE(WrongSize, CHIPSHIFT_TEXT("Messages", "不正なサイズです。"))
CHIPSHIFT_PHRASE(Done, CHIPSHIFT_TEXT("Messages", "処理完了！"))
CHIPSHIFT_PHRASE(NoSourceFolder, CHIPSHIFT_TEXT("Messages", "変換元ﾌｫﾙﾀﾞがありません"))
CHIPSHIFT_PHRASE(NoTargetFolder, CHIPSHIFT_TEXT("Messages", "変換先ﾌｫﾙﾀﾞがありません"))
//: %1 the number of entries done, %2 the number of entries
CHIPSHIFT_PHRASE(BatchRunning, CHIPSHIFT_TEXT("Messages", "処理中...%1/%2"))
CHIPSHIFT_PHRASE(BatchDone, CHIPSHIFT_TEXT("Messages", "処理完了"))
//: %1 the extensions read (".png, .bmp and .xyz"); the original text names none, a translation may
CHIPSHIFT_PHRASE(NotBmpOrPng, CHIPSHIFT_TEXT("Messages", "bmpもしくはpng以外対応してません。"))
//: %1 the source file
CHIPSHIFT_PHRASE(WouldReplaceSource, CHIPSHIFT_TEXT("Messages", "変換元ﾌｧｲﾙを上書きするため変換しません: %1"))
//: %1 the source file
CHIPSHIFT_PHRASE(KeyNeedsColour, CHIPSHIFT_TEXT("Messages",
    "%1: a picture without a palette has no palette entry 0 to take the key colour from; "
    "name the colour as RRGGBB (--transparent=RRGGBB)"))
//: %1 the output file, %2 the template's palette entry (a number), %3 the key colour as RRGGBB
CHIPSHIFT_PHRASE(KeyEntryClash, CHIPSHIFT_TEXT("Messages",
    "%1: palette entry %2 of the template, where the key colour %3 goes, would be transparent, but other "
    "pixels of the output use it too; use a 24-bit template, or one whose palette holds %3 in an entry "
    "that no other pixel uses"))
//: %1 the entry passed over, %2 the earlier entry whose outputs it would replace
CHIPSHIFT_PHRASE(WouldReplaceEarlierOutputs, CHIPSHIFT_TEXT("Messages", "%1: 先に変換した %2 の出力を上書きするため変換しません"))
CHIPSHIFT_PHRASE(UnexpectedError, CHIPSHIFT_TEXT("Messages", "an unexpected error ended this action"))
//: %1 the file
CHIPSHIFT_PHRASE(UnexpectedReadingError, CHIPSHIFT_TEXT("Messages", "%1: an unexpected error ended the reading"))
CHIPSHIFT_PHRASE(UnexpectedConversionError, CHIPSHIFT_TEXT("Messages", "an unexpected error ended the conversion"))

// The command line's texts.
//: %1 the program's name, %2 the extensions read (".png, .bmp and .xyz"), %3 the line on --lang (or nothing), %4 the indentation of a description on a line of its own. Keep the options, the upper-case names and the columns.
CHIPSHIFT_PHRASE(Usage, CHIPSHIFT_TEXT("CommandLine",
    "Usage:\n"
    "  %1                                   open the window\n"
    "  %1 SHEET_FILE                        open the window with the sheet's preview\n"
    "  %1 SOURCE_FILE TARGET_FOLDER         convert one sheet\n"
    "  %1 --folder SOURCE_FOLDER TARGET_FOLDER\n"
    "%4convert every %2 of a folder\n"
    "  %1 --folder --keep-going SOURCE_FOLDER TARGET_FOLDER\n"
    "%4the same, going on after a file that cannot be read\n"
    "%4or written (exit status 2 when there was one)\n"
    "  %1 --dry-run --folder SOURCE_FOLDER TARGET_FOLDER\n"
    "%4say what the folder run would do, writing nothing\n"
    "  %1 --template FILE ...               any of the above with FILE as the template\n"
    "  %1 --transparent[=RRGGBB] ...        a conversion with the key colour made transparent\n"
    "  %1 --help                            show this text\n"
    "  %1 --version                         show the version\n"
    "\n"
    "Put -- before the two paths when a path begins with \"-\".\n"
    "The template is the first of these that exists, looked for at every load:\n"
    "the FILE of --template (alone, when given); moto.bmp beside the program;\n"
    "the user's own $XDG_CONFIG_HOME/chipshift/moto.bmp (else\n"
    "~/.config/chipshift/moto.bmp); the installed default\n"
    "../share/chipshift/moto.bmp from the program's folder.\n"
    "--transparent alone takes a palette source's entry 0 as the key colour;\n"
    "--transparent=RRGGBB names it. Outputs become transparent where their pixel\n"
    "was copied from a key-coloured one.\n"
    "%3"
    "Messages go to standard output. Standard error names the file or folder of a\n"
    "message and the likely fix, and carries the errors, the running count of a\n"
    "folder run, every entry it passes over (and why) and its closing summary.\n"
    "A dry run exits as the run would have.\n"
    "Ctrl-C (or SIGTERM, SIGHUP) during a folder run stops it after the sheet in work;\n"
    "a second one, or one during a single-file run, stops it at once, removing the\n"
    "file being written. Either way the program then dies by the signal, so that a\n"
    "shell loop around it stops as well.\n"
    "\n"
    "Exit status: 0 completed, 1 refused (the message says why), 2 error,\n"
    "64 usage error (the first line says what was wrong),\n"
    "128 + the signal's number (130 for Ctrl-C) stopped by a signal.\n"))
//: %1 the languages there are ("en or ja"). Keep the line breaks.
CHIPSHIFT_PHRASE(UsageLanguages, CHIPSHIFT_TEXT("CommandLine",
    "--lang LANGUAGE (%1) shows the texts in that language whatever the locale\n"
    "says; a locale without a translation gets English, the C locale the original\n"
    "texts.\n"))
//: %1 the program's name
CHIPSHIFT_PHRASE(NoDisplay, CHIPSHIFT_TEXT("CommandLine", "%1: no display to open the window on; the command line works without one."))
CHIPSHIFT_PHRASE(FolderTwice, CHIPSHIFT_TEXT("CommandLine", "--folder is given twice"))
CHIPSHIFT_PHRASE(FolderAfterPaths, CHIPSHIFT_TEXT("CommandLine", "--folder must come before the paths"))
//: %1 the option (--help, --version)
CHIPSHIFT_PHRASE(TakesNoArguments, CHIPSHIFT_TEXT("CommandLine", "%1 takes no other arguments"))
//: %1 the argument as given
CHIPSHIFT_PHRASE(UnknownOption, CHIPSHIFT_TEXT("CommandLine", "unknown option \"%1\" (put -- before a path that begins with \"-\")"))
//: %1 SOURCE_FILE or SOURCE_FOLDER, as in the usage
CHIPSHIFT_PHRASE(MissingPaths, CHIPSHIFT_TEXT("CommandLine", "missing %1 and TARGET_FOLDER"))
//: %1 the one path given
CHIPSHIFT_PHRASE(MissingTarget, CHIPSHIFT_TEXT("CommandLine", "missing TARGET_FOLDER after \"%1\""))
//: %1 the number of paths, %2 SOURCE_FILE or SOURCE_FOLDER
CHIPSHIFT_PHRASE(TooManyPaths, CHIPSHIFT_TEXT("CommandLine", "too many paths: %1 given, two expected (%2 and TARGET_FOLDER)"))
CHIPSHIFT_PHRASE(TemplateNeedsFile, CHIPSHIFT_TEXT("CommandLine", "--template needs a FILE (write --template=FILE for a name that begins with \"-\")"))
CHIPSHIFT_PHRASE(TemplateNeedsFileAfterEquals, CHIPSHIFT_TEXT("CommandLine", "--template needs a FILE"))
CHIPSHIFT_PHRASE(TemplateTwice, CHIPSHIFT_TEXT("CommandLine", "--template is given twice"))
CHIPSHIFT_PHRASE(TransparentTwice, CHIPSHIFT_TEXT("CommandLine", "--transparent is given twice"))
//: %1 the colour as given
CHIPSHIFT_PHRASE(TransparentBadColour, CHIPSHIFT_TEXT("CommandLine", "--transparent=%1: a colour is six hexadecimal digits, RRGGBB"))
CHIPSHIFT_PHRASE(DryRunNeedsFolder, CHIPSHIFT_TEXT("CommandLine", "--dry-run needs --folder"))
CHIPSHIFT_PHRASE(LangNoTranslations, CHIPSHIFT_TEXT("CommandLine", "--lang: this build has no translations"))
//: %1 the languages there are ("en or ja")
CHIPSHIFT_PHRASE(LangTakes, CHIPSHIFT_TEXT("CommandLine", "--lang takes %1"))
//: %1 the entry of the folder, %2 the reason
CHIPSHIFT_PHRASE(PassedOver, CHIPSHIFT_TEXT("CommandLine", "%1: passed over: %2"))
//: %1 the source file, %2 the reason
CHIPSHIFT_PHRASE(NotConverted, CHIPSHIFT_TEXT("CommandLine", "%1: not converted: %2"))
//: %1 why a sheet was not converted, %2 the likely fix
CHIPSHIFT_PHRASE(ReasonAndHint, CHIPSHIFT_TEXT("CommandLine", "%1; %2"))
//: %1 the program that converts character sheets
CHIPSHIFT_PHRASE(HintCharacterSheet, CHIPSHIFT_TEXT("CommandLine", "that is the size of a character sheet: convert it with %1"))
//: %1 the program that converts map chipsets
CHIPSHIFT_PHRASE(HintMapChipset, CHIPSHIFT_TEXT("CommandLine", "that is the size of a map chipset: convert it with %1"))
//: %1 the file's name with its extension in lower case
CHIPSHIFT_PHRASE(HintLowerCase, CHIPSHIFT_TEXT("CommandLine", "extensions are matched exactly, in lower case: name it %1"))
//: %1 the file
CHIPSHIFT_PHRASE(NoteFileNotFound, CHIPSHIFT_TEXT("CommandLine", "%1: file not found"))
//: %1 the folder given as SOURCE_FILE
CHIPSHIFT_PHRASE(NoteSourceIsFolder, CHIPSHIFT_TEXT("CommandLine", "%1: a folder, not a file; put --folder before it to convert every sheet in it"))
//: %1 the file given as SOURCE_FOLDER
CHIPSHIFT_PHRASE(NoteSourceIsFile, CHIPSHIFT_TEXT("CommandLine", "%1: a file, not a folder; leave out --folder to convert it alone"))
//: %1 the folder
CHIPSHIFT_PHRASE(NoteFolderNotFound, CHIPSHIFT_TEXT("CommandLine", "%1: folder not found"))
//: %1 the path given as a folder
CHIPSHIFT_PHRASE(NoteNotAFolder, CHIPSHIFT_TEXT("CommandLine", "%1: not a folder"))
//: %1 the source file
CHIPSHIFT_PHRASE(NoteReplacesSource, CHIPSHIFT_TEXT("CommandLine", "%1: an output would replace this source file; give another TARGET_FOLDER"))
//: %1 x %2 the size found, %3 x %4 the size of a sheet
CHIPSHIFT_PHRASE(PassedOverSize, CHIPSHIFT_TEXT("CommandLine", "%1 x %2 pixels, a sheet is %3 x %4"))
CHIPSHIFT_PHRASE(PassedOverFolder, CHIPSHIFT_TEXT("CommandLine", "a folder"))
//: %1 the extensions read
CHIPSHIFT_PHRASE(PassedOverNoExtension, CHIPSHIFT_TEXT("CommandLine", "no extension (only %1 are read)"))
//: %1 the entry's extension, %2 the extensions read
CHIPSHIFT_PHRASE(PassedOverExtension, CHIPSHIFT_TEXT("CommandLine", "extension \"%1\" (only %2 are read)"))
//: %1 the source file
CHIPSHIFT_PHRASE(PassedOverReplacing, CHIPSHIFT_TEXT("CommandLine", "an output would replace the source file %1"))
CHIPSHIFT_PHRASE(PassedOverKeyNeedsColour,
                 CHIPSHIFT_TEXT("CommandLine", "no palette entry 0 to take the key colour from (name it: --transparent=RRGGBB)"))
//: %1 the output file, %2 the template's palette entry (a number)
CHIPSHIFT_PHRASE(PassedOverKeyEntryClash,
                 CHIPSHIFT_TEXT("CommandLine", "in %1, palette entry %2 of the template would be transparent and opaque at once"))
//: %1 the earlier entry of the folder whose outputs would be replaced
CHIPSHIFT_PHRASE(PassedOverReplacingOutputs, CHIPSHIFT_TEXT("CommandLine", "an output would replace an output of %1, converted before it"))
//: The last two items of a list: %1 all before, %2 the last
CHIPSHIFT_PHRASE(ListOfTwo, CHIPSHIFT_TEXT("CommandLine", "%1 and %2"))
//: Items of a list before the last: %1 all before, %2 the next
CHIPSHIFT_PHRASE(ListOfMore, CHIPSHIFT_TEXT("CommandLine", "%1, %2"))
//: The last two of a list of choices: %1 all before, %2 the last
CHIPSHIFT_PHRASE(ListOrTwo, CHIPSHIFT_TEXT("CommandLine", "%1 or %2"))
//: %1 the program's name, %2 the number of entries (1), %3 converted, %4 passed over, %5 how it ended
CHIPSHIFT_PHRASE(SummaryOneEntry, CHIPSHIFT_TEXT("CommandLine", "%1: %2 entry: %3 converted, %4 passed over, %5"))
//: %1 the program's name, %2 the number of entries, %3 converted, %4 passed over, %5 how it ended
CHIPSHIFT_PHRASE(SummaryEntries, CHIPSHIFT_TEXT("CommandLine", "%1: %2 entries: %3 converted, %4 passed over, %5"))
//: %1 the program's name, %2 the number of entries (1), %3 converted, %4 passed over, %6 failed, %5 how it ended
CHIPSHIFT_PHRASE(SummaryOneEntryFailed, CHIPSHIFT_TEXT("CommandLine", "%1: %2 entry: %3 converted, %4 passed over, %6 failed, %5"))
//: %1 the program's name, %2 the number of entries, %3 converted, %4 passed over, %6 failed, %5 how it ended
CHIPSHIFT_PHRASE(SummaryEntriesFailed, CHIPSHIFT_TEXT("CommandLine", "%1: %2 entries: %3 converted, %4 passed over, %6 failed, %5"))
CHIPSHIFT_PHRASE(EndedCompleted, CHIPSHIFT_TEXT("CommandLine", "completed"))
//: %1 the signal ("Ctrl-C (SIGINT)", "SIGTERM"), %2 the number of entries left
CHIPSHIFT_PHRASE(EndedBySignal, CHIPSHIFT_TEXT("CommandLine", "stopped early by %1 (%2 left)"))
//: %1 the number of entries left
CHIPSHIFT_PHRASE(EndedNoTargetFolder, CHIPSHIFT_TEXT("CommandLine", "stopped early: no target folder (%1 left)"))
//: %1 the number of entries left
CHIPSHIFT_PHRASE(EndedByError, CHIPSHIFT_TEXT("CommandLine", "stopped early by an error (%1 left)"))
//: %1 the summary line of the folder run
CHIPSHIFT_PHRASE(DryRunSummary, CHIPSHIFT_TEXT("CommandLine", "%1 (a dry run: nothing was written)"))
//: %1 the signal's number
CHIPSHIFT_PHRASE(SignalNumber, CHIPSHIFT_TEXT("CommandLine", "signal %1"))
//: %1 the program's name, %2 the system's reason
CHIPSHIFT_PHRASE(StandardOutputFailed, CHIPSHIFT_TEXT("CommandLine", "%1: cannot write to standard output: %2"))
