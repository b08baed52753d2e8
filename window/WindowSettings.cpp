#include "window/WindowSettings.h"

#include "window/PathText.h"
#include "window/SettingsFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <cstring>
#include <ostream>

namespace chipshift {

namespace {

// The keys of the settings file.
constexpr const char* kMode = "window/mode";
constexpr const char* kSource = "file/source";
constexpr const char* kTarget = "file/target";
constexpr const char* kFolderSource = "folder/source";
constexpr const char* kFolderTarget = "folder/target";
constexpr const char* kPreviewShown = "preview/shown";
constexpr const char* kZoom = "preview/zoom";
constexpr const char* kTransparent = "preview/transparent";
constexpr const char* kKeyColour = "preview/keyColour";
constexpr const char* kLastFolder = "pickers/lastFolder";

// A path is kept as text when it is valid UTF-8, so the file stays readable,
// and as its bytes otherwise; both come back as the same bytes.
QVariant pathValue(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes) return text;
    return bytes;
}

std::string bytesAt(const QSettings& store, const char* key) {
    const QVariant value = store.value(QLatin1String(key));
    if (value.typeId() == QMetaType::QString) return value.toString().toUtf8().toStdString();
    return value.toByteArray().toStdString();
}

// Where QSettings keeps the program's settings on this platform: the
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), then
// chipshift/<program>.conf.
QString settingsPathOf(const Program& program) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFileInfo(folder + QStringLiteral("/chipshift/") + QString::fromStdString(program.name) +
                     QStringLiteral(".conf"))
        .absoluteFilePath();
}

// Why the settings at path are not read, for the line on standard error;
// empty when they may be read.
QString whyNotRead(const SettingsFileCheck& check, const QString& path) {
    using Verdict = SettingsFileCheck::Verdict;
    switch (check.verdict) {
        case Verdict::Readable: return {};
        case Verdict::NotRegular:
            //: %1 the settings file
            return QCoreApplication::translate("WindowSettings", "settings file %1 is not a regular file").arg(path);
        case Verdict::TooLarge:
            //: %1 the settings file, %2 the largest size it may have
            return QCoreApplication::translate("WindowSettings", "settings file %1 is larger than %2 bytes")
                .arg(path)
                .arg(kMaxSettingsFileBytes);
        case Verdict::Unreadable:
            //: %1 the settings file, %2 the system's reason
            return QCoreApplication::translate("WindowSettings", "cannot read settings file %1: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(check.error)));
    }
    return {};
}

}  // namespace

WindowSettings::WindowSettings(std::unique_ptr<QSettings> store, QString fileName)
    : store_(std::move(store)), fileName_(std::move(fileName)) {}

WindowSettings::~WindowSettings() = default;

std::unique_ptr<WindowSettings> WindowSettings::forProgram(const Program& program, std::ostream& errors) {
    const QString path = settingsPathOf(program);
    QString why = whyNotRead(checkSettingsFile(pathBytes(path)), path);
    if (why.isEmpty()) {
        // That one file only: the organisation-wide and system-wide files
        // QSettings would also look at are not the program's.
        auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (store->status() == QSettings::NoError) return std::make_unique<WindowSettings>(std::move(store));
        // Written back, whatever was not understood would be lost.
        //: %1 the settings file, which is there but not in the form QSettings reads
        why = QCoreApplication::translate("WindowSettings", "settings file %1 cannot be understood").arg(path);
    }
    //: A line on standard error as the window opens. %1 the program, %2 one of
    //: the texts above that say why its settings were not read
    errors << QCoreApplication::translate("WindowSettings",
                                          "%1: %2; the window starts with its default settings and will not save them")
                  .arg(QString::fromStdString(program.name), why)
                  .toStdString()
           << std::endl;
    return std::make_unique<WindowSettings>(nullptr, path);
}

WindowMemory WindowSettings::load() const {
    WindowMemory m;
    if (!store_) return m;
    m.folderMode = store_->value(QLatin1String(kMode)).toString() == QStringLiteral("folder");
    m.source = bytesAt(*store_, kSource);
    m.target = bytesAt(*store_, kTarget);
    m.folderSource = bytesAt(*store_, kFolderSource);
    m.folderTarget = bytesAt(*store_, kFolderTarget);
    m.previewShown = store_->value(QLatin1String(kPreviewShown), false).toBool();
    m.zoom = store_->value(QLatin1String(kZoom), 1).toInt() == 2 ? 2 : 1;
    m.transparent = store_->value(QLatin1String(kTransparent), false).toBool();
    m.keyColour = store_->value(QLatin1String(kKeyColour)).toString().toStdString();
    m.lastFolder = bytesAt(*store_, kLastFolder);
    return m;
}

void WindowSettings::save(const WindowMemory& m) {
    if (!store_) return;
    store_->setValue(QLatin1String(kMode), m.folderMode ? QStringLiteral("folder") : QStringLiteral("file"));
    store_->setValue(QLatin1String(kSource), pathValue(m.source));
    store_->setValue(QLatin1String(kTarget), pathValue(m.target));
    store_->setValue(QLatin1String(kFolderSource), pathValue(m.folderSource));
    store_->setValue(QLatin1String(kFolderTarget), pathValue(m.folderTarget));
    store_->setValue(QLatin1String(kPreviewShown), m.previewShown);
    store_->setValue(QLatin1String(kZoom), m.zoom);
    store_->setValue(QLatin1String(kTransparent), m.transparent);
    store_->setValue(QLatin1String(kKeyColour), QString::fromStdString(m.keyColour));
    store_->setValue(QLatin1String(kLastFolder), pathValue(m.lastFolder));
}

void WindowSettings::flush() {
    if (store_) store_->sync();
}

QString WindowSettings::fileName() const { return store_ ? store_->fileName() : fileName_; }

}  // namespace chipshift
