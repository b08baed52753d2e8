/*
 * Gives both windows their shared look. It builds a Japanese font list, a status colour kept
 * readable on the palette's background and a button-face background. It builds the program icon
 * from compiled-in PNGs, decoded directly with libpng, and a credits text whose library versions
 * are asked for at run time.
 */
#include "window/WindowLook.h"

#include <algorithm>
#include <cmath>

#include "shell/Version.h"
#include "window/Captions.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <png.h>
#include <zlib.h>

namespace chipshift {

namespace {

// The relative luminance of a colour and the contrast of two, as the web's
// accessibility guidelines measure them.
double luminance(const QColor& colour) {
    // Turns a 0–1 sRGB channel into linear light: small values scale linearly, the rest follow a
    // 2.4 power. Pure red gives 1 for red and 0 for the others, so a luminance of 0.2126.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 (same colour) to 21. White against black gives 1.05 / 0.05 = 21; the
    // added 0.05 keeps it finite on black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One of the icons compiled in, decoded by libpng: the first image Qt's own
// reader decodes costs a look through every image format plug-in
// installed, milliseconds of the window's start for two small pictures.
QPixmap iconPicture(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // A resource that is missing or not a PNG yields a null pixmap, which programIcon skips.
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return {};
    // QImage::Format_ARGB32 holds each pixel as one 32-bit word, A highest.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

QColor statusTextColour(StatusColour colour, const QPalette& palette) {
    if (colour == StatusColour::Black) return palette.color(QPalette::WindowText);
    const QColor background = palette.color(QPalette::Window);
    QColor red(255, 0, 0);
    // Any background at least as light as red's luminance of 0.2126 keeps pure red.
    if (luminance(background) >= luminance(red)) return red;
    // Green and blue rise together in steps of 4, lightening red towards white until the contrast
    // reaches 4.5. On black, pure red already gives (0.2126 + 0.05) / 0.05 = 5.25, so it stays
    // unchanged. If no step is enough, the loop ends at (255, 252, 252).
    for (int lift = 0; lift <= 255 && contrast(red, background) < 4.5; lift += 4) red.setRgb(255, lift, lift);
    return red;
}

QStringList windowFontFamilies() {
    // In order of preference; Qt uses the first family installed.
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
            QStringLiteral("IPAGothic")};
}

QFont windowFont() {
    QFont font;
    font.setFamilies(windowFontFamilies());
    // Set in pixels, not points, so the height does not follow the screen's DPI.
    font.setPixelSize(12);
    return font;
}

void paintButtonFace(QWidget& window) {
    QPalette palette = window.palette();
    // Only a widget that fills its own background paints this colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QIcon programIcon(const Program& program) {
    const QString base = QStringLiteral(":/icons/") + QString::fromStdString(program.name);
    QIcon icon;
    // Both sizes are added where they decode; if neither does, the icon is empty.
    for (const QString& size : {QStringLiteral(".png"), QStringLiteral("-256.png")})
        if (const QPixmap picture = iconPicture(base + size); !picture.isNull()) icon.addPixmap(picture);
    return icon;
}

QString creditsText() {
    const auto part = [](const char* role, const char* name, const QString& version) {
        // Each part is the translated role, the name, a space and the version.
        return caption::text(role) + QString::fromLatin1(name) + QLatin1Char(' ') + version;
    };
    const QString separator = QStringLiteral(" / ");
    // The first line covers the project's own work and libpng; the second covers zlib and Qt.
    return part(caption::kCreditWriter, "Chipshift", QString::fromUtf8(projectVersion())) +
           QLatin1Char(' ') + caption::text(caption::kCreditOwnWork) + separator +
           part(caption::kCreditReader, "libpng", QString::fromLatin1(png_get_libpng_ver(nullptr))) +
           QLatin1Char('\n') +
           part(caption::kCreditInflate, "zlib", QString::fromLatin1(zlibVersion())) + separator +
           part(caption::kCreditWindow, "Qt", QString::fromLatin1(qVersion()));
}

}  // namespace chipshift
