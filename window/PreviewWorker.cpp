/*
 * Runs preview and plan jobs on one background thread and keeps only the newest request. request
 * and requestPlan copy their arguments into a Job, and enqueue stamps it with the next generation
 * while replacing any job not yet picked up. work takes the job and builds its result with a stale
 * check that compares generations. deliver then queues the result to the window's thread, where
 * handOver drops it unless its generation is still the latest. cancel and the destructor also
 * raise the generation, so work in hand stops early.
 */
#include "window/PreviewWorker.h"

#include "image/KeyColour.h"
#include "window/PathText.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace chipshift {

// The image is ARGB32 only when it has key pixels. Those pixels get alpha 0 but keep their colour,
// and every other pixel gets alpha 255; both formats hold one QRgb per pixel, so the scan line is
// written directly.
QImage toQImage(const Image& image) {
    const bool transparent = hasKeyPixels(image);
    QImage shown(image.width(), image.height(), transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.colorAt(x, y);
            line[x] = qRgba(c.r, c.g, c.b, image.isKey(x, y) ? 0 : 255);
        }
    }
    return shown;
}

namespace {

// Each picture's Image is reset right after conversion, so its indexed form and its shown form are
// not both held for every picture at once.
PreviewResult shownForm(SheetPreview&& preview) {
    PreviewResult result;
    result.status = preview.status;
    result.sourcePath = std::move(preview.sourcePath);
    result.error = std::move(preview.error);
    result.width = preview.width;
    result.height = preview.height;
    result.expectedWidth = preview.expectedWidth;
    result.expectedHeight = preview.expectedHeight;
    result.pictures.reserve(preview.pictures.size());
    for (SheetPreview::Picture& picture : preview.pictures) {
        result.pictures.push_back(
            {pathText(picture.fileName), toQImage(picture.image), picture.image.format(), hasKeyPixels(picture.image)});
        picture.image = Image();  // released as soon as it is shown form
    }
    return result;
}

}  // namespace

// The thread starts in the initializer, but thread_ is the last field declared, so the mutex,
// generation and pending slot already exist when work() begins.
PreviewWorker::PreviewWorker(QObject* parent) : QObject(parent), thread_([this] { work(); }) {}

PreviewWorker::~PreviewWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Raising the generation makes the running job's stale() true, so it stops early instead
        // of making join wait for a whole preview.
        ++generation_;
    }
    wake_.notify_one();
    thread_.join();
}

void PreviewWorker::request(const Program& program, const Template& templ, const std::string& sourcePath,
                            const std::string& targetFolder, const RunOptions& options) {
    enqueue(Job{0, program, templ, false, sourcePath, targetFolder, options});
}

void PreviewWorker::requestPlan(const Program& program, const Template& templ, const std::string& sourceFolder,
                                const std::string& targetFolder, const RunOptions& options) {
    enqueue(Job{0, program, templ, true, sourceFolder, targetFolder, options});
}

void PreviewWorker::enqueue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        job.generation = ++generation_;
        // Only one job waits at a time; a burst of requests leaves at most the running job plus
        // the latest.
        pending_ = std::move(job);
    }
    wake_.notify_one();
}

void PreviewWorker::cancel() {
    const std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
}

void PreviewWorker::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        // stopping_ is checked first, so a job still pending at destruction is abandoned.
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        if (stopping_) return;
        Job job = std::move(*pending_);
        pending_.reset();
        // The lock is released before the long work, so new requests can replace pending_
        // meanwhile.
        lock.unlock();

        const std::function<bool()> stale = [this, generation = job.generation] { return generation_ != generation; };
        if (job.plan) deliver(job, plan(job, stale), stale);
        else deliver(job, preview(job, stale), stale);
    }
}

template <class Result>
void PreviewWorker::deliver(const Job& job, std::shared_ptr<const Result> result, const std::function<bool()>& stale) {
    // A null result comes from plan's catch and is not shown.
    if (!result || stale()) return;
    if (beforeHandOver) beforeHandOver(job.sourcePath);
    // Queued to the window's thread; dropped there if a newer request came
    // in the meantime, and with this object if it is gone by then.
    QMetaObject::invokeMethod(
        this, [this, generation = job.generation, result] { handOver(generation, result); }, Qt::QueuedConnection);
}

std::shared_ptr<const PlanResult> PreviewWorker::plan(const Job& job, const std::function<bool()>& stale) {
    try {
        return std::make_shared<const PlanResult>(PlanResult{
            job.sourcePath, job.targetFolder, planBatch(job.program, job.templ, job.sourcePath, job.targetFolder, stale, {job.options})});
    } catch (const std::exception&) {
        // Out of memory while listing the folder: no plan to show.
        return nullptr;
    }
}

std::shared_ptr<const PreviewResult> PreviewWorker::preview(const Job& job, const std::function<bool()>& stale) {
    try {
        return std::make_shared<const PreviewResult>(
            shownForm(previewSheet(job.program, job.templ, job.sourcePath, job.targetFolder, stale, job.options)));
    } catch (const std::exception& e) {
        // Out of memory while making the shown form: said like a
        // conversion that failed.
        auto failed = std::make_shared<PreviewResult>();
        // A failure here is turned into a Failed preview, so the pane shows one line rather than
        // nothing.
        failed->status = SheetPreview::Status::Failed;
        failed->sourcePath = job.sourcePath;
        failed->error = reportOf(e);
        return failed;
    }
}

template <class Result>
void PreviewWorker::handOver(std::uint64_t generation, std::shared_ptr<const Result> result) {
    // This is checked again on the window's thread, because a request may arrive after deliver's
    // check.
    if (generation != generation_) return;
    if constexpr (std::is_same_v<Result, PlanResult>) emit planReady(std::move(result));
    else emit ready(std::move(result));
}

}  // namespace chipshift
