#pragma once
// Paths between the file system and the window's texts. A path is the file
// system's bytes; the toolkit shows it as text decoded as it decodes file
// names (UTF-8). Every conversion of a path in the window goes through here.

#include <QString>

#include <string>

class QLineEdit;

namespace chipshift {

// The text a path is shown as, and the path a text names.
QString pathText(const std::string& path);
std::string pathBytes(const QString& text);

// The path in a field. A path put there by setFieldPath comes back from
// fieldPath with its exact bytes, even where they are not valid text, as long
// as the field's text is not edited; any other text is taken as typed.
std::string fieldPath(const QLineEdit* field);
void setFieldPath(QLineEdit* field, const std::string& path);

}  // namespace chipshift
