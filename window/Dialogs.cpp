#include "window/Dialogs.h"

#include "window/Captions.h"
#include "window/PathText.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace chipshift {

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, bool error, const QString& title,
                                            const QString& text) {
    auto box = std::make_unique<QMessageBox>(error ? QMessageBox::Critical : QMessageBox::NoIcon,
                                             title, text, QMessageBox::Ok, owner);
    // The texts are plain: a path holding "<" must not turn into markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void QtDialogs::showMessage(QWidget* owner, const QString& title, const QString& text) {
    makeMessageBox(owner, false, title, text)->exec();
}

void QtDialogs::showError(QWidget* owner, const QString& title, const QString& text) {
    makeMessageBox(owner, true, title, text)->exec();
}

std::optional<std::string> QtDialogs::openFile(QFileDialog& od) {
    if (od.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = od.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return pathBytes(files.first());
}

std::string QtDialogs::selectFolder(QWidget* owner, const std::string& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(
        owner, caption::text(caption::kFolderBrowserTitle), pathText(startFolder),
        QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? std::string() : pathBytes(folder);
}

bool QtDialogs::openFolder(const std::string& folder) {
    // The URL carries the path's bytes percent-encoded, exactly, whatever
    // they decode to.
    const QUrl url = QUrl::fromEncoded("file://" + QByteArray::fromStdString(folder).toPercentEncoding("/"));
    return QDesktopServices::openUrl(url);
}

}  // namespace chipshift
