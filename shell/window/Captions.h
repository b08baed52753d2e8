#pragma once
// Every text the window itself shows: control captions, edit labels, the file
// dialog's filter choices and the folder browser's title. The runs' messages
// live in shell/Messages.h.

#include <array>

namespace chipshift::caption {

inline constexpr const char* kFileMode = "一つのファイルを処理する";
inline constexpr const char* kFolderMode = "フォルダー内一括処理をする";
inline constexpr const char* kSourceFileLabel = "変換元のファイル(&L):";
inline constexpr const char* kSourceFolderLabel = "変換元のフォルダ(&L):";
inline constexpr const char* kTargetFolderLabel = "保存先のフォルダ(&S):";
inline constexpr const char* kPick = "...";
inline constexpr const char* kStart = "変換開始(&S)";
inline constexpr const char* kCancel = "中止(&C)";
inline constexpr const char* kClose = "終了(&Q)";
// What lblNow shows before the first batch run.
inline constexpr const char* kIdle = "待機中";
inline constexpr const char* kFolderBrowserTitle = "フォルダを選んで下さい";
// The credits name what does each part of the work: the project's own PNG
// writer and deflate encoder, libpng reading PNG files, zlib inflating and
// computing the checksums, Qt drawing the window. Each introduces a name and
// version; kCreditOwnWork follows the project's own.
inline constexpr const char* kCreditWriter = "PNG書出し・圧縮: ";
inline constexpr const char* kCreditOwnWork = "(自作)";
inline constexpr const char* kCreditReader = "PNG読込み: ";
inline constexpr const char* kCreditInflate = "展開・チェックサム: ";
inline constexpr const char* kCreditWindow = "画面: ";

// One choice of the file-open dialog: the text shown and its patterns.
struct FileChoice {
    const char* text;
    const char* patterns;  // separated by blanks, as the Qt dialog wants them
};

// The first choice is selected whenever the dialog opens; its text stays as
// it always was, its patterns take every format read. "All files" is "*"
// rather than "*.*", so files without an extension are listed too.
inline constexpr std::array<FileChoice, 5> kFileChoices{{
    {"対応しているﾌｧｲﾙ(*.bmp:*.png)", "*.bmp *.png *.xyz"},
    {"Windowsﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)", "*.bmp"},
    {"PortableNetworkGraphic(*.png)", "*.png"},
    {"XYZ(*.xyz)", "*.xyz"},
    {"すべてのﾌｧｲﾙ(*.*)", "*"},
}};

}  // namespace chipshift::caption
