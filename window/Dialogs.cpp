#include "window/Dialogs.h"

#include "window/Captions.h"
#include "window/PathText.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <filesystem>
#include <system_error>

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

QUrl folderUrl(const std::string& folder) {
    // A relative folder is taken from the working folder, as the run took
    // it; "file://out" would name a host called "out". The URL carries the
    // path's bytes percent-encoded, exactly, whatever they decode to.
    std::string absolute = folder;
    if (absolute.empty() || absolute.front() != '/') {
        std::error_code error;
        const std::filesystem::path here = std::filesystem::current_path(error);
        if (!error) absolute = (here / folder).lexically_normal().string();
    }
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(absolute).toPercentEncoding("/"));
}

bool QtDialogs::openFolder(const std::string& folder) {
    return QDesktopServices::openUrl(folderUrl(folder));
}

}  // namespace chipshift
