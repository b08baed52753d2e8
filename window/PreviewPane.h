#pragma once
// The preview pane below the window's controls. In file mode: the source
// sheet and every output a single-file run would write for it now, computed
// in memory off the window's thread, each picture labelled with its file
// name, size and pixel format and drawn with crisp pixels at 1x or 2x; a
// source that a run (into the target folder, where the field names one)
// would refuse gives one line that says why. In folder mode: the batch's
// plan, what it would do with the folder now. Both follow the template the
// next run would use. The pane follows the window's width and fills it from
// its top edge down.

#include "codec/Template.h"
#include "shell/Program.h"
#include "shell/RunOptions.h"
#include "window/PreviewWorker.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTimer;

namespace chipshift {

// One picture of the pane, painted pixel for pixel (no smoothing) at the
// zoom, inside a one-pixel frame; transparent pixels show a checkerboard
// behind them, as image editors do.
class PreviewPicture : public QWidget {
    Q_OBJECT

public:
    PreviewPicture(QString fileName, QImage image, int zoom, QWidget* parent);

    const QString& fileName() const { return fileName_; }
    const QImage& image() const { return image_; }
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // How many device pixels a side each pixel of the picture takes.
    int devicePixelsPerPixel() const;
    // Where the picture's pixels are drawn inside the widget.
    QRect pictureRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fileName_;
    QImage image_;
    int zoom_;
};

class PreviewPane : public QWidget {
    Q_OBJECT

public:
    // The height the window grows by when the pane is shown.
    static constexpr int kHeight = 360;

    // The pane's top edge lies at top in the window, which it is a child of.
    PreviewPane(const Program& program, const Template& templ, QWidget* window, int top);

    // What the pane shows while visible: the preview of a source path and
    // its target folder (file mode) or the plan of a folder batch (folder
    // mode). A new path is asked for at once, except while the user is
    // typing it (the ...Typed calls), which waits for a short pause. refresh
    // asks again even for the same paths (the sheet, the folder or the
    // template may have changed on disk).
    void setFileMode(bool fileMode);
    void setSource(const std::string& path);
    void sourceTyped(const std::string& path);
    void setTarget(const std::string& folder);
    void targetTyped(const std::string& folder);
    void setFolders(const std::string& sourceFolder, const std::string& targetFolder);
    void foldersTyped(const std::string& sourceFolder, const std::string& targetFolder);
    // The window's four fields at once, asked for at once.
    struct Fields {
        std::string source, target, folderSource, folderTarget;
    };
    void setFields(const Fields& fields);
    void refresh();

    int zoom() const { return zoom_; }
    void setZoom(int zoom);

    // The key colour made transparent: the check box and the colour field
    // (empty: an indexed source's palette entry 0; else RRGGBB). They live
    // in the pane but apply to every run while checked, pane shown or not.
    bool transparent() const;
    QString keyColourText() const;
    void setTransparency(bool transparent, const QString& keyColour);
    // What the runs are to do; nothing while the box is checked and the
    // field holds something that is not a colour.
    std::optional<RunOptions> runOptions() const;
    // The line that says the colour field holds no colour.
    QString badKeyColourText() const;

    // The header's line that names the template a load would read now, or
    // every place looked at when there is none; made afresh at every request.
    void showTemplateInUse();
    static QString templateText(const Template& templ);

    PreviewWorker& worker() { return worker_; }
    // The source path of the preview on show, if any.
    const std::optional<std::string>& shownSource() const { return shownSource_; }

signals:
    void zoomChanged(int zoom);
    // The check box or the colour field changed.
    void transparencyChanged();
    // Each preview put on show, by its source path as text.
    void previewShown(const QString& sourcePath);
    // Each folder plan put on show, by its source folder as text.
    void planShown(const QString& sourceFolder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What a request asks for: the mode and its two paths.
    struct Request {
        bool fileMode;
        std::string source, target;
        bool operator==(const Request&) const = default;
    };
    Request current() const;
    void typed();
    void ask(bool evenIfAsked);
    void present(const std::shared_ptr<const PreviewResult>& result);
    void presentPlan(const std::shared_ptr<const PlanResult>& result);
    void showPlanList(bool shown);
    void showLine(const QString& text);
    void clearPictures();
    void arrangePictures();
    void followWindow();
    void watch(const std::string& sourcePath);
    // A folder of the template's lookup changed: a template may have come
    // to (or gone from) a place before the one in use.
    void lookupChanged();

    const Program& program_;
    const Template& templ_;
    const int top_;
    bool fileMode_ = true;
    std::string source_, target_;              // file mode's fields
    std::string folderSource_, folderTarget_;  // folder mode's fields
    std::optional<Request> asked_;  // the latest request while on show
    std::optional<std::string> templateSeen_;  // the template in use at the latest request
    std::optional<std::string> shownSource_;
    int zoom_ = 1;

    PreviewWorker worker_;
    QTimer* typingPause_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QLabel* lblPreviewStatus = nullptr;
    QLabel* lblPreviewTemplate = nullptr;
    QCheckBox* chkPreviewZoom = nullptr;
    QCheckBox* chkPreviewTransparent = nullptr;
    QLineEdit* txtPreviewKeyColour = nullptr;
    QScrollArea* scrPreview = nullptr;
    QListWidget* lstPreviewPlan = nullptr;
    QWidget* board_ = nullptr;
};

}  // namespace chipshift
