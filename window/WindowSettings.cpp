#include "window/WindowSettings.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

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

}  // namespace

WindowSettings::WindowSettings(std::unique_ptr<QSettings> store) : store_(std::move(store)) {}

WindowSettings::~WindowSettings() = default;

std::unique_ptr<WindowSettings> WindowSettings::forProgram(const Program& program) {
    return std::make_unique<WindowSettings>(std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("chipshift"),
        QString::fromStdString(program.name)));
}

WindowMemory WindowSettings::load() const {
    WindowMemory m;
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

void WindowSettings::flush() { store_->sync(); }

QString WindowSettings::fileName() const { return store_->fileName(); }

}  // namespace chipshift
