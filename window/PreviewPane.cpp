#include "window/PreviewPane.h"

#include "shell/CommandLine.h"
#include "window/Captions.h"
#include "window/ElidedLabel.h"
#include "window/FormatTexts.h"
#include "window/PathText.h"
#include "translations/wording/TranslatedWording.h"
#include "shell/OutputName.h"

#include <QCheckBox>
#include <QEvent>
#include <QHideEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace chipshift {

namespace {

// Between two pictures, and around them all.
constexpr int kGap = 12;
constexpr int kMargin = 8;
// How long typing must pause before the typed path is previewed.
constexpr int kTypingPauseMs = 250;
// The squares of the checkerboard behind transparent pixels, in screen pixels.
constexpr int kCheckerSquare = 8;

QString formatText(PixelFormat format) {
    switch (format) {
        case PixelFormat::Indexed1: return PreviewPane::tr("1ビット パレット");
        case PixelFormat::Indexed4: return PreviewPane::tr("4ビット パレット");
        case PixelFormat::Indexed8: return PreviewPane::tr("8ビット パレット");
        case PixelFormat::Rgb555: return PreviewPane::tr("16ビット (5-5-5)");
        case PixelFormat::Rgb565: return PreviewPane::tr("16ビット (5-6-5)");
        case PixelFormat::Rgb24: return PreviewPane::tr("24ビット");
        case PixelFormat::Rgb32: return PreviewPane::tr("32ビット");
        case PixelFormat::None: break;
    }
    return {};
}

// The format an output file holds: the PNG writer keeps the indexed formats
// and writes every direct-colour format as 24-bit colour (with an alpha
// channel when it has transparent pixels).
PixelFormat writtenFormat(PixelFormat format) { return isIndexed(format) ? format : PixelFormat::Rgb24; }

QString writtenFormatText(const PreviewResult::Picture& picture) {
    const QString format = formatText(writtenFormat(picture.format));
    if (!picture.transparent) return format;
    // A direct-colour file with transparent pixels has an alpha channel.
    return PreviewPane::tr("%1、透過あり").arg(isIndexed(picture.format) ? format : formatText(PixelFormat::Rgb32));
}

QString fileNameText(const std::string& path) { return pathText(fileNameOf(path)); }

QString sizeText(int width, int height, int expectedWidth, int expectedHeight) {
    const bool tooLarge = width > kMaxImageSide || height > kMaxImageSide;
    return (tooLarge ? PreviewPane::tr("画像が大きすぎます: %1 x %2 (%3 x %4 の画像が必要です)")
                     : PreviewPane::tr("サイズが違います: %1 x %2 (%3 x %4 の画像が必要です)"))
        .arg(width)
        .arg(height)
        .arg(expectedWidth)
        .arg(expectedHeight);
}

QString statusText(const PreviewResult& r) {
    using Status = SheetPreview::Status;
    const QString name = fileNameText(r.sourcePath);
    switch (r.status) {
        case Status::Ready:
            return PreviewPane::tr("%1 から %2 個のファイルが書き出されます (変換開始を押すまで何も書き出しません)")
                .arg(name)
                .arg(r.pictures.size() - 1);
        case Status::NoSource: return PreviewPane::tr("変換元のファイルを選ぶと、書き出される画像をここに表示します");
        case Status::Missing: return PreviewPane::tr("ファイルがありません: %1").arg(pathText(r.sourcePath));
        case Status::NotSheetFile: return notAFormatReadText(name);
        // The error already says that the file cannot be read, naming it.
        case Status::Unreadable: return QString::fromStdString(translatedWording().words(r.error));
        case Status::WrongSize:
        case Status::TooLarge: return sizeText(r.width, r.height, r.expectedWidth, r.expectedHeight);
        // The run's own message or error, which names the file.
        case Status::Refused: return QString::fromStdString(translatedWording().words(r.error));
        case Status::Failed:
            return PreviewPane::tr("変換できません: %1").arg(QString::fromStdString(translatedWording().words(r.error)));
        // The run's own message, which names the file and says what to do.
        case Status::KeyRefused: return QString::fromStdString(translatedWording().words(r.error));
        case Status::Cancelled: break;
    }
    return {};
}

// The path as shown in the folder's plan: inside the source folder, from it.
std::string fromFolder(const std::string& folder, const std::string& path) {
    if (folder.empty() || !path.starts_with(folder)) return path;
    std::string rest = path.substr(folder.size());
    if (folder.back() != '/') {
        if (!rest.starts_with('/')) return path;
        rest.erase(0, 1);
    }
    return rest.empty() ? path : rest;
}

// One line of the plan: the entry, inside the source folder, and why the
// run would pass it over, in the window's own words.
QString planEntryText(const std::string& folder, const PassedOverEntry& entry) {
    const auto words = [](const Report& report) { return QString::fromStdString(translatedWording().words(report)); };
    const std::string path = fromFolder(folder, entry.path);
    QString why;
    switch (entry.reason) {
        case PassedOverEntry::Reason::WrongSize:
            why = sizeText(entry.width, entry.height, entry.expectedWidth, entry.expectedHeight);
            break;
        case PassedOverEntry::Reason::NotRead:
            why = path.ends_with('/') ? PreviewPane::tr("フォルダです")
                                      : PreviewPane::tr("bmp・png・xyzのファイルではありません");
            break;
        case PassedOverEntry::Reason::WouldReplaceSource:
            why = words({Phrase::WouldReplaceSource, {fromFolder(folder, entry.replacedSource)}});
            break;
        case PassedOverEntry::Reason::WouldReplaceOutputs:
            // The message names the entry itself.
            return words({Phrase::WouldReplaceEarlierOutputs, {path, fromFolder(folder, entry.earlierEntry)}});
        case PassedOverEntry::Reason::NoKeyPalette:
            why = words({Phrase::PassedOverKeyNeedsColour});
            break;
        case PassedOverEntry::Reason::KeyEntryClash:
            why = words({Phrase::PassedOverKeyEntryClash, {entry.clashOutput, std::to_string(entry.clashEntry)}});
            break;
    }
    return pathText(path) + QStringLiteral(": ") + why;
}

QString planStatusText(const PlanResult& result) {
    const BatchPlan& plan = result.plan;
    const auto words = [](const Report& report) { return QString::fromStdString(translatedWording().words(report)); };
    switch (plan.status) {
        case BatchPlan::Status::NoSourceFolder: return words({Phrase::NoSourceFolder});
        case BatchPlan::Status::NoTargetFolder: return words({Phrase::NoTargetFolder});
        case BatchPlan::Status::Cancelled: return {};
        case BatchPlan::Status::Ready: break;
    }
    const BatchSummary& s = plan.summary;
    switch (s.ending) {
        case BatchSummary::Ending::NoTargetFolder: return words({Phrase::NoTargetFolder});
        case BatchSummary::Ending::Error:
            //: %1 the entries of the folder, %2 those converted, %3 those passed over, %4 those left
            return PreviewPane::tr("%1 個のうち %2 個を変換し %3 個を飛ばしたあと、エラーで止まります (残り %4 個)")
                .arg(s.entries)
                .arg(s.converted)
                .arg(s.passedOver)
                .arg(s.entries - s.converted - s.passedOver);
        case BatchSummary::Ending::Completed:
        case BatchSummary::Ending::Cancelled: break;
    }
    //: %1 the entries of the folder, %2 those converted, %3 those passed over
    return PreviewPane::tr("%1 個のうち %2 個を変換し %3 個を飛ばします (変換開始を押すまで何も書き出しません)")
        .arg(s.entries)
        .arg(s.converted)
        .arg(s.passedOver);
}

// The nearest folder that exists on the way up from path (a place of the
// lookup whose folders are still to be made), or empty.
std::string nearestExistingFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (fs::is_directory(folder, error)) return folder.string();
        if (folder == folder.parent_path()) break;
    }
    return {};
}

}  // namespace

// ---- PreviewPicture ----

PreviewPicture::PreviewPicture(QString fileName, QImage image, int zoom, QWidget* parent)
    : QWidget(parent), fileName_(std::move(fileName)), image_(std::move(image)), zoom_(zoom) {
    setObjectName(QStringLiteral("picPreview"));
    setAccessibleName(caption::text(caption::kPictureName).arg(fileName_).arg(image_.width()).arg(image_.height()));
    resize(sizeHint());
}

void PreviewPicture::setZoom(int zoom) {
    zoom_ = zoom;
    resize(sizeHint());
    update();
}

int PreviewPicture::devicePixelsPerPixel() const {
    // A whole number of the screen's pixels for every pixel of the picture:
    // at a scale of 1.5, one column 1, 2, 1, 2 device pixels wide would make
    // pixel art uneven.
    return std::max(1, qRound(zoom_ * devicePixelRatioF()));
}

QRect PreviewPicture::pictureRect() const {
    const qreal ratio = devicePixelRatioF();
    const int n = devicePixelsPerPixel();
    return {1, 1, int(std::ceil(image_.width() * n / ratio)), int(std::ceil(image_.height() * n / ratio))};
}

QSize PreviewPicture::sizeHint() const { return pictureRect().size() + QSize(2, 2); }

void PreviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (image_.hasAlphaChannel()) {
        const QRect area = pictureRect();
        for (int y = 0; y < area.height(); y += kCheckerSquare)
            for (int x = 0; x < area.width(); x += kCheckerSquare)
                painter.fillRect(QRect(area.left() + x, area.top() + y, kCheckerSquare, kCheckerSquare) & area,
                                 ((x + y) / kCheckerSquare) % 2 ? QColor(0xCC, 0xCC, 0xCC) : QColor(0xFF, 0xFF, 0xFF));
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        painter.drawImage(pictureRect(), image_);
        return;
    }
    // Drawn in device pixels, from the first whole device pixel inside the
    // frame, each picture pixel n of them.
    const int n = devicePixelsPerPixel();
    const int origin = int(std::ceil(ratio));
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(QRect(origin, origin, image_.width() * n, image_.height() * n), image_);
}

// ---- PreviewPane ----

PreviewPane::PreviewPane(const Program& program, const Template& templ, QWidget* window, int top)
    : QWidget(window), program_(program), templ_(templ), top_(top) {
    setObjectName(QStringLiteral("pnlPreview"));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    lblPreviewStatus = new QLabel(this);
    lblPreviewStatus->setObjectName(QStringLiteral("lblPreviewStatus"));
    lblPreviewStatus->setTextFormat(Qt::PlainText);
    // A long line wraps at the pane's edge rather than widening the pane or
    // running under the zoom check box.
    lblPreviewStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblPreviewStatus->setWordWrap(true);
    chkPreviewZoom = new QCheckBox(tr("2倍で表示(&Z)"), this);
    chkPreviewZoom->setObjectName(QStringLiteral("chkPreviewZoom"));
    // A long template path is cut short in its middle; the tooltip has it whole.
    lblPreviewTemplate = new ElidedLabel(this);
    lblPreviewTemplate->setObjectName(QStringLiteral("lblPreviewTemplate"));
    chkPreviewTransparent = new QCheckBox(tr("透過色を透明にする(&T)"), this);
    chkPreviewTransparent->setObjectName(QStringLiteral("chkPreviewTransparent"));
    chkPreviewTransparent->setToolTip(
        tr("変換元で透過色のピクセルから写したピクセルを、書き出す画像で透明にします"));
    txtPreviewKeyColour = new QLineEdit(this);
    txtPreviewKeyColour->setObjectName(QStringLiteral("txtPreviewKeyColour"));
    txtPreviewKeyColour->setPlaceholderText(tr("パレット0番"));
    txtPreviewKeyColour->setAccessibleName(tr("透過色 (RRGGBB)"));
    txtPreviewKeyColour->setToolTip(
        tr("透過色: 空欄ならパレットのある変換元のパレット 0 番、RRGGBB (16 進数 6 桁) ならその色"));
    txtPreviewKeyColour->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), txtPreviewKeyColour));
    txtPreviewKeyColour->setMaxLength(7);
    txtPreviewKeyColour->setFixedWidth(txtPreviewKeyColour->fontMetrics().horizontalAdvance(
                                           txtPreviewKeyColour->placeholderText() + QStringLiteral("MM")) + 8);

    scrPreview = new QScrollArea(this);
    scrPreview->setObjectName(QStringLiteral("scrPreview"));
    scrPreview->setWidgetResizable(false);
    board_ = new QWidget;
    board_->setObjectName(QStringLiteral("wgtPreviewBoard"));
    scrPreview->setWidget(board_);
    scrPreview->viewport()->installEventFilter(this);
    lstPreviewPlan = new QListWidget(this);
    lstPreviewPlan->setObjectName(QStringLiteral("lstPreviewPlan"));
    lstPreviewPlan->setAccessibleName(tr("変換の予定"));
    lstPreviewPlan->setSelectionMode(QAbstractItemView::NoSelection);
    // A long line wraps rather than hiding its end past the pane's edge.
    lstPreviewPlan->setWordWrap(true);
    lstPreviewPlan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstPreviewPlan->setLayoutMode(QListView::Batched);
    lstPreviewPlan->hide();

    auto* header = new QHBoxLayout;
    header->addWidget(lblPreviewStatus, 1);
    header->addWidget(chkPreviewZoom);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, 0, kMargin, kMargin);
    column->setSpacing(4);
    column->addWidget(rule);
    column->addLayout(header);
    auto* templateLine = new QHBoxLayout;
    templateLine->addWidget(lblPreviewTemplate, 1);
    templateLine->addWidget(chkPreviewTransparent);
    templateLine->addWidget(txtPreviewKeyColour);
    column->addLayout(templateLine);
    column->addWidget(scrPreview, 1);
    column->addWidget(lstPreviewPlan, 1);

    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(kTypingPauseMs);
    connect(typingPause_, &QTimer::timeout, this, [this] { ask(false); });
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { refresh(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { lookupChanged(); });
    connect(chkPreviewZoom, &QCheckBox::toggled, this, [this](bool twice) { setZoom(twice ? 2 : 1); });
    // Either changes every output: the preview is made again at once.
    const auto transparencyEdited = [this] {
        emit transparencyChanged();
        refresh();
    };
    connect(chkPreviewTransparent, &QCheckBox::toggled, this, transparencyEdited);
    connect(txtPreviewKeyColour, &QLineEdit::textChanged, this, transparencyEdited);
    connect(&worker_, &PreviewWorker::ready, this,
            [this](const std::shared_ptr<const PreviewResult>& result) { present(result); });
    connect(&worker_, &PreviewWorker::planReady, this,
            [this](const std::shared_ptr<const PlanResult>& result) { presentPlan(result); });

    window->installEventFilter(this);
    followWindow();
    // Laid out at once, so the controls have their sizes while it is hidden:
    // the transparency controls apply to runs whether it is shown or not.
    column->activate();
    hide();
}

void PreviewPane::setFileMode(bool fileMode) {
    if (fileMode == fileMode_) return;
    fileMode_ = fileMode;
    asked_.reset();
    ask(false);
}

void PreviewPane::setSource(const std::string& path) {
    typingPause_->stop();
    source_ = path;
    ask(false);
}

void PreviewPane::sourceTyped(const std::string& path) {
    source_ = path;
    typingPause_->start();
}

void PreviewPane::setTarget(const std::string& folder) {
    typingPause_->stop();
    target_ = folder;
    ask(false);
}

void PreviewPane::targetTyped(const std::string& folder) {
    target_ = folder;
    typingPause_->start();
}

void PreviewPane::setFolders(const std::string& sourceFolder, const std::string& targetFolder) {
    typingPause_->stop();
    folderSource_ = sourceFolder;
    folderTarget_ = targetFolder;
    ask(false);
}

void PreviewPane::foldersTyped(const std::string& sourceFolder, const std::string& targetFolder) {
    folderSource_ = sourceFolder;
    folderTarget_ = targetFolder;
    // The plan in work is for fields that are no longer there.
    if (!fileMode_ && !isHidden()) {
        worker_.cancel();
        asked_.reset();
    }
    typingPause_->start();
}

void PreviewPane::setFields(const Fields& fields) {
    typingPause_->stop();
    source_ = fields.source;
    target_ = fields.target;
    folderSource_ = fields.folderSource;
    folderTarget_ = fields.folderTarget;
    ask(false);
}

void PreviewPane::refresh() {
    typingPause_->stop();
    ask(true);
}

void PreviewPane::setZoom(int zoom) {
    zoom = zoom == 2 ? 2 : 1;
    chkPreviewZoom->setChecked(zoom == 2);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    for (PreviewPicture* picture : board_->findChildren<PreviewPicture*>()) picture->setZoom(zoom_);
    arrangePictures();
    emit zoomChanged(zoom_);
}

bool PreviewPane::transparent() const { return chkPreviewTransparent->isChecked(); }

QString PreviewPane::keyColourText() const { return txtPreviewKeyColour->text(); }

void PreviewPane::setTransparency(bool transparent, const QString& keyColour) {
    // The validator keeps a remembered text that is no colour out of the field.
    const QSignalBlocker box(chkPreviewTransparent), field(txtPreviewKeyColour);
    chkPreviewTransparent->setChecked(transparent);
    QString text = keyColour;
    int at = 0;
    txtPreviewKeyColour->setText(txtPreviewKeyColour->validator()->validate(text, at) == QValidator::Invalid
                                     ? QString()
                                     : keyColour);
    refresh();
}

std::optional<RunOptions> PreviewPane::runOptions() const {
    if (!transparent()) return RunOptions{};
    const QString text = keyColourText();
    if (text.isEmpty()) return RunOptions{KeyColour{}};
    const std::optional<Color> colour = parseHexColour(text.toStdString());
    if (!colour) return std::nullopt;
    return RunOptions{KeyColour{KeyColour::Kind::Named, *colour}};
}

QString PreviewPane::badKeyColourText() const {
    return tr("透過色は RRGGBB (16 進数 6 桁) で指定してください: %1").arg(keyColourText());
}

QString PreviewPane::templateText(const Template& templ) {
    if (const std::optional<std::string> place = templ.inUse()) return tr("テンプレート: %1").arg(pathText(*place));
    std::vector<std::string> places;
    for (const std::string& place : templ.places()) places.push_back(pathText(place).toStdString());
    return tr("テンプレートがありません: %1").arg(QString::fromStdString(seriesOf(translatedWording(), places)));
}

void PreviewPane::showTemplateInUse() {
    lblPreviewTemplate->setText(templateText(templ_));
    lblPreviewTemplate->setToolTip(lblPreviewTemplate->text());
}

PreviewPane::Request PreviewPane::current() const {
    return fileMode_ ? Request{true, source_, target_} : Request{false, folderSource_, folderTarget_};
}

void PreviewPane::ask(bool evenIfAsked) {
    if (isHidden()) return;
    showTemplateInUse();
    const Request request = current();
    if (!evenIfAsked && asked_ == request) return;
    asked_ = request;
    watch(fileMode_ ? source_ : std::string());
    showPlanList(!fileMode_);
    if (!fileMode_) {
        clearPictures();
        if (folderSource_.empty()) {
            worker_.cancel();
            showLine(tr("変換元のフォルダを選ぶと、変換の予定をここに表示します"));
            return;
        }
    }
    // The run's options: a key colour made transparent refuses some sheets.
    const std::optional<RunOptions> options = runOptions();
    if (!options) {
        worker_.cancel();
        asked_.reset();
        showLine(badKeyColourText());
        return;
    }
    if (!fileMode_) {
        lblPreviewStatus->setText(tr("変換の予定を作成中: %1").arg(pathText(folderSource_)));
        worker_.requestPlan(program_, templ_, folderSource_, folderTarget_, *options);
        return;
    }
    if (shownSource_ != source_) clearPictures();
    lblPreviewStatus->setText(source_.empty() ? QString() : tr("プレビューを作成中: %1").arg(fileNameText(source_)));
    worker_.request(program_, templ_, source_, target_, *options);
}

void PreviewPane::watch(const std::string& sourcePath) {
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    // Only files that exist can be watched; a replaced file (written under
    // another name and renamed over) is watched again at the next request.
    templateSeen_ = templ_.inUse();
    QStringList files;
    for (const std::string& path : {sourcePath, templateSeen_.value_or("")})
        if (!path.empty() && QFileInfo(pathText(path)).isFile()) files << pathText(path);
    if (!files.isEmpty()) watcher_->addPaths(files);
    // A template can appear at a place before the one in use (a user copies
    // one into ~/.config/chipshift/): the folders of those places are
    // watched, each the nearest one that exists, made or not yet.
    QStringList folders;
    for (const std::string& place : templ_.places()) {
        if (templateSeen_ && place == *templateSeen_) break;
        const QString folder = pathText(nearestExistingFolder(place));
        if (!folder.isEmpty() && !folders.contains(folder)) folders << folder;
    }
    if (!folders.isEmpty()) watcher_->addPaths(folders);
}

void PreviewPane::lookupChanged() {
    // The settings file and anything else in those folders change them too:
    // only a change of the template in use asks again.
    if (templ_.inUse() != templateSeen_) return refresh();
    watch(fileMode_ ? source_ : std::string());
}

void PreviewPane::showPlanList(bool shown) {
    lstPreviewPlan->setVisible(shown);
    scrPreview->setVisible(!shown);
    chkPreviewZoom->setVisible(!shown);
    if (!shown) lstPreviewPlan->clear();
}

void PreviewPane::presentPlan(const std::shared_ptr<const PlanResult>& result) {
    if (result->plan.status == BatchPlan::Status::Cancelled) return;
    const BatchPlan& plan = result->plan;
    QStringList lines;
    for (const PassedOverEntry& entry : plan.passedOver) lines << planEntryText(result->sourceFolder, entry);
    if (plan.status == BatchPlan::Status::Ready && plan.summary.ending == BatchSummary::Ending::Error)
        lines << tr("ここで変換が止まります: %1").arg(QString::fromStdString(translatedWording().words(plan.error)));
    lstPreviewPlan->clear();
    lstPreviewPlan->addItems(lines);
    lblPreviewStatus->setText(planStatusText(*result));
    lblPreviewStatus->setToolTip(lblPreviewStatus->text());
    emit planShown(pathText(result->sourceFolder));
}

void PreviewPane::present(const std::shared_ptr<const PreviewResult>& result) {
    clearPictures();
    shownSource_ = result->sourcePath;
    lblPreviewStatus->setText(statusText(*result));
    lblPreviewStatus->setToolTip(lblPreviewStatus->text());
    for (std::size_t i = 0; i < result->pictures.size(); ++i) {
        const PreviewResult::Picture& picture = result->pictures[i];
        // The source as it was read; each output as its file will hold it.
        const QString format = i == 0 ? formatText(picture.format) : writtenFormatText(picture);
        QString caption = QStringLiteral("%1  %2 x %3  %4")
                              .arg(picture.fileName)
                              .arg(picture.image.width())
                              .arg(picture.image.height())
                              .arg(format);
        if (i == 0) caption = tr("変換元: %1").arg(caption);
        auto* label = new QLabel(caption, board_);
        label->setObjectName(QStringLiteral("lblPreviewCaption"));
        label->setTextFormat(Qt::PlainText);
        new PreviewPicture(picture.fileName, picture.image, zoom_, board_);
    }
    arrangePictures();
    for (QWidget* child : board_->findChildren<QWidget*>()) child->show();
    emit previewShown(pathText(result->sourcePath));
}

void PreviewPane::showLine(const QString& text) {
    clearPictures();
    shownSource_.reset();
    lblPreviewStatus->setText(text);
    lblPreviewStatus->setToolTip(text);
}

void PreviewPane::clearPictures() {
    for (QWidget* child : board_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    shownSource_.reset();
    board_->resize(0, 0);
}

void PreviewPane::arrangePictures() {
    // Left to right, a new row where the next picture would pass the
    // viewport's right edge; each caption above its picture.
    const int width = scrPreview->viewport()->width();
    const QList<QLabel*> captions = board_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const QList<PreviewPicture*> pictures = board_->findChildren<PreviewPicture*>(Qt::FindDirectChildrenOnly);
    int x = kMargin, y = kMargin, rowHeight = 0, right = 0;
    for (qsizetype i = 0; i < pictures.size() && i < captions.size(); ++i) {
        QLabel* caption = captions[i];
        PreviewPicture* picture = pictures[i];
        caption->resize(caption->sizeHint());
        const int w = std::max(caption->width(), picture->width());
        const int h = caption->height() + 2 + picture->height();
        if (x > kMargin && x + w > width - kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        caption->move(x, y);
        picture->move(x, y + caption->height() + 2);
        x += w + kGap;
        right = std::max(right, x - kGap);
        rowHeight = std::max(rowHeight, h);
    }
    board_->resize(pictures.isEmpty() ? QSize(0, 0) : QSize(std::max(width, right + kMargin), y + rowHeight + kMargin));
}

void PreviewPane::followWindow() {
    const QWidget* window = parentWidget();
    setGeometry(0, top_, window->width(), std::max(0, window->height() - top_));
}

bool PreviewPane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == parentWidget()) followWindow();
        else if (watched == scrPreview->viewport()) arrangePictures();
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ask(false);
}

void PreviewPane::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A window minimised keeps its pane as it is.
    if (event->spontaneous()) return;
    // Hidden, the pane asks for nothing and keeps nothing.
    typingPause_->stop();
    worker_.cancel();
    asked_.reset();
    clearPictures();
    lstPreviewPlan->clear();
}

}  // namespace chipshift
