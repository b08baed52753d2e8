#pragma once
// The formats read (codec/FormatRegistry.h) as the window names them, in the
// language loaded. The window lists them by extension, as the original file
// dialog did: ".bmp" before ".png".

#include <QString>
#include <QStringList>

namespace chipshift {

// The file-open dialog's choices, each "TEXT (PATTERNS)": every format read,
// each format alone, then every file ("*", so that files without an
// extension are listed too).
QStringList fileFilters();

// The line of the preview for a file no run would read, naming the formats
// read and the file's name: "bmp・png・xyzのファイルではありません: NAME" in
// the original, "Not a .bmp, .png or .xyz file: NAME" in English.
QString notAFormatReadText(const QString& fileName);

}  // namespace chipshift
