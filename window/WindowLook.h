#pragma once
// The look both windows share: font, colours, icon, credits.

#include "shell/Program.h"
#include "shell/UserInterface.h"

#include <QColor>

#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>

class QPalette;
class QWidget;

namespace chipshift {

// "ＭＳ Ｐゴシック" first; where it is missing, a Japanese proportional
// gothic that Debian installs (fonts-ipafont-gothic).
QStringList windowFontFamilies();
// The families above at a character height of 12 pixels.
QFont windowFont();

// The window's background in the button-face colour.
void paintButtonFace(QWidget& window);

// The status line's colour on the window's palette. Black is the palette's
// window text, so a dark theme shows it light. Red is pure red wherever the
// background is lighter than red (the original look on a light theme);
// on a darker background it is lightened until it reads against it as well
// as body text should (a contrast of 4.5 to 1).
QColor statusTextColour(StatusColour colour, const QPalette& palette);

// The program's own icon, compiled into the library as a resource.
QIcon programIcon(const Program& program);

// Two lines naming what does each part of the work: the project's own PNG
// writer and deflate encoder (with the project's version), and libpng, zlib
// and Qt with the versions they report at run time.
QString creditsText();

}  // namespace chipshift
