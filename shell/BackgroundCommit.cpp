#include "shell/BackgroundCommit.h"

#include "codec/ThreadWithoutSignals.h"

#include <utility>

namespace chipshift {

namespace {

// Sheets are committed in groups of at least this many files (unless the
// batch waits for an outcome, or ends): the files of a group share the
// commit's waits for the disk, its cache flushes and the folder's flush, and
// the threads that commit wake once for them all. Measured on a batch of
// 200 chipsets, a sheet at a time (18 files) against four (72 files): 15 to
// 20 % longer, with flushes and without.
constexpr std::size_t kGroupFiles = 64;

// The files in hand at once (handed over and not finished): a group being
// committed and the next one filling, so that the commits keep up with a
// fast converter, while the open files and the hidden names in flight stay
// bounded.
constexpr std::size_t kMostFilesInHand = 2 * kGroupFiles;

// The groups of replaced files a batch may hold before the commits wait for
// them to be let go of (each holds a descriptor per output).
constexpr std::size_t kMostSetsHeld = 4;

}  // namespace

BackgroundCommit::~BackgroundCommit() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        draining_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return pending_.empty() && inWork_ == 0; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    letGoThread_.join();
}

void BackgroundCommit::start(ReplacingFileSet files) {
    if (!thread_.joinable()) {
        thread_ = threadWithoutSignals([this] { work(); });
        letGoThread_ = threadWithoutSignals([this] { letGo(); });
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] {
            const std::size_t inHand = pendingFiles_ + inWorkFiles_;
            return inHand == 0 || inHand < kMostFilesInHand;
        });
        pendingFiles_ += files.size();
        pending_.push_back(std::move(files));
    }
    changed_.notify_all();
}

std::optional<std::exception_ptr> BackgroundCommit::takeFinished(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait && finished_.empty()) {
        // The sheets in hand are committed now, however few.
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !finished_.empty() || (pending_.empty() && inWork_ == 0); });
        --waiting_;
    }
    if (finished_.empty()) return std::nullopt;
    std::exception_ptr outcome = finished_.front();
    finished_.pop_front();
    return outcome;
}

void BackgroundCommit::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] {
            if (pending_.empty()) return stopping_;
            return pendingFiles_ >= kGroupFiles || waiting_ > 0 || draining_;
        });
        if (pending_.empty()) return;
        std::vector<ReplacingFileSet> group = std::move(pending_);
        pending_.clear();
        inWork_ = group.size();
        inWorkFiles_ = std::exchange(pendingFiles_, 0);
        lock.unlock();
        ReplacedFiles replaced;
        std::vector<std::exception_ptr> outcomes;
        try {
            outcomes = ReplacingFileSet::commitTogether(group, replaced);
        } catch (...) {
            outcomes.assign(group.size(), std::current_exception());
        }
        // The files left uncommitted by an error are removed here, before
        // the batch hears of it.
        group.clear();
        lock.lock();
        for (const std::exception_ptr& outcome : outcomes) finished_.push_back(outcome);
        inWork_ = 0;
        inWorkFiles_ = 0;
        // The replaced files are let go of on a thread of their own, while
        // the batch goes on.
        changed_.notify_all();
        changed_.wait(lock, [this] { return held_.size() < kMostSetsHeld; });
        held_.push_back(std::move(replaced));
        changed_.notify_all();
    }
}

void BackgroundCommit::letGo() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !held_.empty() || stopping_; });
        if (held_.empty()) return;
        ReplacedFiles replaced = std::move(held_.front());
        held_.pop_front();
        changed_.notify_all();
        lock.unlock();
        replaced = ReplacedFiles();
        lock.lock();
    }
}

}  // namespace chipshift
