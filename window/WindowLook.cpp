#include "window/WindowLook.h"

#include "shell/Version.h"
#include "window/Captions.h"

#include <QPalette>
#include <QWidget>

#include <png.h>
#include <zlib.h>

namespace chipshift {

QStringList windowFontFamilies() {
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
            QStringLiteral("IPAGothic")};
}

QFont windowFont() {
    QFont font;
    font.setFamilies(windowFontFamilies());
    font.setPixelSize(12);
    return font;
}

void paintButtonFace(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QIcon programIcon(const Program& program) {
    const QString base = QStringLiteral(":/icons/") + QString::fromStdString(program.name);
    QIcon icon;
    icon.addFile(base + QStringLiteral(".png"), QSize(48, 48));
    icon.addFile(base + QStringLiteral("-256.png"), QSize(256, 256));
    return icon;
}

QString creditsText() {
    const auto part = [](const char* role, const char* name, const QString& version) {
        return caption::text(role) + QString::fromLatin1(name) + QLatin1Char(' ') + version;
    };
    const QString separator = QStringLiteral(" / ");
    return part(caption::kCreditWriter, "Chipshift", QString::fromUtf8(projectVersion())) +
           QLatin1Char(' ') + caption::text(caption::kCreditOwnWork) + separator +
           part(caption::kCreditReader, "libpng", QString::fromLatin1(png_get_libpng_ver(nullptr))) +
           QLatin1Char('\n') +
           part(caption::kCreditInflate, "zlib", QString::fromLatin1(zlibVersion())) + separator +
           part(caption::kCreditWindow, "Qt", QString::fromLatin1(qVersion()));
}

}  // namespace chipshift
