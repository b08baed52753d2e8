#include "window/PathText.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QVariant>

namespace chipshift {

namespace {

// The field's record of the path it was last given: its bytes, and the text
// they were shown as.
const char* const kPathBytes = "chipshiftPathBytes";
const char* const kPathShownAs = "chipshiftPathShownAs";

}  // namespace

QString pathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string fieldPath(const QLineEdit* field) {
    const QVariant shownAs = field->property(kPathShownAs);
    if (shownAs.isValid() && shownAs.toString() == field->text())
        return field->property(kPathBytes).toByteArray().toStdString();
    return pathBytes(field->text());
}

void setFieldPath(QLineEdit* field, const std::string& path) {
    const QString shown = pathText(path);
    field->setText(shown);
    // A name that is not valid UTF-8 (an old Shift JIS name) is shown with
    // replacement characters, from which its bytes cannot be had back: the
    // field keeps them beside the text, for as long as that text stands
    // unedited.
    const bool lossless = pathBytes(shown) == path;
    field->setProperty(kPathBytes, lossless ? QVariant() : QVariant(QByteArray::fromStdString(path)));
    field->setProperty(kPathShownAs, lossless ? QVariant() : QVariant(shown));
}

}  // namespace chipshift
