#pragma once
// Every text the window itself shows: control captions, edit labels, the file
// dialog's filter choices and the folder browser's title, each marked for
// the translations in the window's context. The constants hold the original
// texts; text() gives them in the language loaded, and the programs' titles
// (apps/*/Program.cpp) the same way. The runs' messages are
// reports (shell/Report.h), put into words by translations/wording.

#include <QCoreApplication>
#include <QString>


namespace chipshift::caption {

// The translation context of the window's own texts (MainWindow's tr()).
inline constexpr const char* kContext = "chipshift::MainWindow";

// A caption of this file (or any text marked in kContext) in the language
// loaded; the original text when no translation is loaded.
inline QString text(const char* original) { return QCoreApplication::translate(kContext, original); }

inline constexpr const char* kFileMode = QT_TRANSLATE_NOOP("chipshift::MainWindow", "一つのファイルを処理する");
inline constexpr const char* kFolderMode = QT_TRANSLATE_NOOP("chipshift::MainWindow", "フォルダー内一括処理をする");
inline constexpr const char* kSourceFileLabel = QT_TRANSLATE_NOOP("chipshift::MainWindow", "変換元のファイル(&L):");
inline constexpr const char* kSourceFolderLabel = QT_TRANSLATE_NOOP("chipshift::MainWindow", "変換元のフォルダ(&L):");
inline constexpr const char* kTargetFolderLabel = QT_TRANSLATE_NOOP("chipshift::MainWindow", "保存先のフォルダ(&S):");
// The pickers' buttons: the same in every language.
inline constexpr const char* kPick = "...";
inline constexpr const char* kStart = QT_TRANSLATE_NOOP("chipshift::MainWindow", "変換開始(&S)");
inline constexpr const char* kCancel = QT_TRANSLATE_NOOP("chipshift::MainWindow", "中止(&C)");
inline constexpr const char* kClose = QT_TRANSLATE_NOOP("chipshift::MainWindow", "終了(&Q)");
// What lblNow shows before the first batch run.
inline constexpr const char* kIdle = QT_TRANSLATE_NOOP("chipshift::MainWindow", "待機中");
inline constexpr const char* kFolderBrowserTitle = QT_TRANSLATE_NOOP("chipshift::MainWindow", "フォルダを選んで下さい");
// The credits name what does each part of the work: the project's own PNG
// writer and deflate encoder, libpng reading PNG files, zlib inflating and
// computing the checksums, Qt drawing the window. Each introduces a name and
// version; kCreditOwnWork follows the project's own.
inline constexpr const char* kCreditWriter = QT_TRANSLATE_NOOP("chipshift::MainWindow", "PNG書出し・圧縮: ");
inline constexpr const char* kCreditOwnWork = QT_TRANSLATE_NOOP("chipshift::MainWindow", "(自作)");
inline constexpr const char* kCreditReader = QT_TRANSLATE_NOOP("chipshift::MainWindow", "PNG読込み: ");
inline constexpr const char* kCreditInflate = QT_TRANSLATE_NOOP("chipshift::MainWindow", "展開・チェックサム: ");
inline constexpr const char* kCreditWindow = QT_TRANSLATE_NOOP("chipshift::MainWindow", "画面: ");

// What a screen reader says of the controls whose caption does not: the
// pickers' "...", the status line (with what it shows) and the preview's
// pictures (a file name and its size in pixels).
inline constexpr const char* kPickSourceFileName = QT_TRANSLATE_NOOP("chipshift::MainWindow", "変換元のファイルを選ぶ");
inline constexpr const char* kPickSourceFolderName = QT_TRANSLATE_NOOP("chipshift::MainWindow", "変換元のフォルダを選ぶ");
inline constexpr const char* kPickTargetFolderName = QT_TRANSLATE_NOOP("chipshift::MainWindow", "保存先のフォルダを選ぶ");
//: %1 what the status line shows
inline constexpr const char* kStatusName = QT_TRANSLATE_NOOP("chipshift::MainWindow", "状態: %1");
//: %1 a file name, %2 and %3 its width and height in pixels
inline constexpr const char* kPictureName = QT_TRANSLATE_NOOP("chipshift::MainWindow", "%1 (%2 x %3 ピクセル)");

// The file-open dialog's choices (window/FormatTexts.h makes them with the
// registry of formats). The first, every format read, keeps the text it
// always had; a translation may name the patterns with %1.
//: %1 the patterns of every format read ("*.bmp, *.png, *.xyz")
inline constexpr const char* kEveryFormatChoice = QT_TRANSLATE_NOOP("chipshift::MainWindow", "対応しているﾌｧｲﾙ(*.bmp:*.png)");
// Then each format alone.
//: %1 the format's name, %2 its extension (".bmp")
inline constexpr const char* kOneFormatChoice = QT_TRANSLATE_NOOP("chipshift::MainWindow", "%1(*%2)");
inline constexpr const char* kAllFilesChoice = QT_TRANSLATE_NOOP("chipshift::MainWindow", "すべてのﾌｧｲﾙ(*.*)");

}  // namespace chipshift::caption
