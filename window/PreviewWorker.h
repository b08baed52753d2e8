#pragma once
// Makes previews off the window's thread. Each request carries the next
// generation number and makes every earlier one stale: a stale request still
// being worked on stops where it is, within a row of the source or template
// being read or at its next output, and a stale result is dropped on
// arrival, so the window only ever sees the preview of its latest request.

#include "codec/Template.h"
#include "shell/BatchPlan.h"
#include "shell/Program.h"
#include "shell/RunOptions.h"
#include "shell/SheetPreview.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace chipshift {

// A preview as the pane shows it: the status and sizes of SheetPreview, the
// pictures turned into images of the colours they show.
struct PreviewResult {
    struct Picture {
        QString fileName;
        QImage image;             // RGB32 (ARGB32 when transparent), one pixel for each pixel of the picture
        PixelFormat format{};     // the picture's own format
        bool transparent = false; // some pixels are made transparent
    };
    SheetPreview::Status status = SheetPreview::Status::NoSource;
    std::string sourcePath;
    Report error = Report::asItIs({});
    int width = 0, height = 0, expectedWidth = 0, expectedHeight = 0;
    std::vector<Picture> pictures;  // the source first, then the outputs in order
};

// A folder batch's plan as the pane shows it, with the folders it is for.
struct PlanResult {
    std::string sourceFolder, targetFolder;
    BatchPlan plan;
};

// The colours an image shows, pixel by pixel: palette entries for the
// indexed formats, the widened channels for 16-bit colour. An image with key
// pixels becomes ARGB32, those pixels with alpha 0 and their colour kept.
QImage toQImage(const Image& image);

class PreviewWorker : public QObject {
    Q_OBJECT

public:
    explicit PreviewWorker(QObject* parent = nullptr);
    // Stops the work in hand where it is and waits for the thread.
    ~PreviewWorker() override;

    // Asks for the preview of sourcePath, checked against targetFolder where
    // it names a folder; earlier requests become stale.
    void request(const Program& program, const Template& templ, const std::string& sourcePath,
                 const std::string& targetFolder = {}, const RunOptions& options = {});
    // Asks for the plan of the folder batch of sourceFolder into
    // targetFolder, run with options; earlier requests become stale.
    void requestPlan(const Program& program, const Template& templ, const std::string& sourceFolder,
                     const std::string& targetFolder, const RunOptions& options = {});
    // Makes every request stale without a new one (the pane was hidden).
    void cancel();

    // Called on the worker's thread with the source path of each finished,
    // not yet stale preview, just before it is handed to the window's thread.
    // For tests; set it before the first request.
    std::function<void(const std::string& sourcePath)> beforeHandOver;

signals:
    // The preview of the latest request, on the window's thread.
    void ready(std::shared_ptr<const PreviewResult> result);
    // The plan of the latest request, on the window's thread.
    void planReady(std::shared_ptr<const PlanResult> result);

private:
    struct Job {
        std::uint64_t generation;
        Program program;
        Template templ;
        bool plan;                 // a folder's plan rather than a sheet's preview
        std::string sourcePath;    // the sheet, or the source folder of a plan
        std::string targetFolder;
        RunOptions options;
    };
    void work();
    void enqueue(Job job);
    std::shared_ptr<const PreviewResult> preview(const Job& job, const std::function<bool()>& stale);
    std::shared_ptr<const PlanResult> plan(const Job& job, const std::function<bool()>& stale);
    // Hands a result that is not stale to the window's thread.
    template <class Result>
    void deliver(const Job& job, std::shared_ptr<const Result> result, const std::function<bool()>& stale);
    template <class Result>
    void handOver(std::uint64_t generation, std::shared_ptr<const Result> result);

    std::atomic<std::uint64_t> generation_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace chipshift
