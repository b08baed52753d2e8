#include "window/FormatTexts.h"

#include "codec/FormatRegistry.h"
#include "shell/Wording.h"
#include "translations/wording/TranslatedWording.h"
#include "window/Captions.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace chipshift {

namespace {

std::vector<ImageFormat> formatsByExtension() {
    std::vector<ImageFormat> formats(imageFormats().begin(), imageFormats().end());
    std::ranges::sort(formats, {}, &ImageFormat::extension);
    return formats;
}

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The text with its values by number: a value its text does not name (an
// original that names no list) is left out, without Qt's warning.
QString filledIn(const QString& text, const std::vector<std::string>& values) {
    return QString::fromStdString(fillIn(text.toStdString(), values));
}

QString choice(const QString& text, const QStringList& patterns) {
    return text + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

}  // namespace

QStringList fileFilters() {
    const std::vector<ImageFormat> formats = formatsByExtension();
    QStringList every;
    std::vector<std::string> shownPatterns;
    for (const ImageFormat& format : formats) {
        every << QStringLiteral("*") + latin1(format.extension);
        shownPatterns.push_back("*" + std::string(format.extension));
    }
    QStringList filters;
    filters << choice(filledIn(caption::text(caption::kEveryFormatChoice), {seriesOf(translatedWording(), shownPatterns)}), every);
    for (const ImageFormat& format : formats) {
        const QString name = QCoreApplication::translate(kFormatNameContext, format.name);
        const QString pattern = QStringLiteral("*") + latin1(format.extension);
        filters << choice(caption::text(caption::kOneFormatChoice).arg(name, latin1(format.extension)), {pattern});
    }
    filters << choice(caption::text(caption::kAllFilesChoice), {QStringLiteral("*")});
    return filters;
}

QString notAFormatReadText(const QString& fileName) {
    // The original names the formats without their dots, joined by "・"; a
    // translation takes them with their dots, as choices in its own words.
    std::string bare;
    std::vector<std::string> dotted;
    for (const ImageFormat& format : formatsByExtension()) {
        bare += (bare.empty() ? "" : "・") + std::string(format.extension.substr(1));
        dotted.emplace_back(format.extension);
    }
    //: %1 the extensions read as the original names them ("bmp・png・xyz"), %2 the same as choices (".bmp, .png or .xyz"), %3 the file's name
    const QString text = QCoreApplication::translate("chipshift::PreviewPane", "%1のファイルではありません: %3");
    return filledIn(text, {bare, alternativesOf(translatedWording(), dotted), fileName.toStdString()});
}

}  // namespace chipshift
