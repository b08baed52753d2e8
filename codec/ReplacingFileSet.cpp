#include "codec/ReplacingFileSet.h"

#include "codec/OutputFolder.h"

#include <csignal>
#include <exception>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace chipshift {

namespace {

// Flushes every file at once, each on a thread of its own (the first on the
// calling one): the file system then joins the waits into one or two
// commits and the disk's cache is emptied once for many files, where flushing
// one after another waits for the disk every time. Unlike a flush of the
// whole file system, no other program's data is waited for. Throws the
// error of the first file, in order, that could not be flushed.
void flushTogether(const std::vector<std::unique_ptr<ReplacingFile>>& files) {
    std::vector<std::exception_ptr> errors(files.size());
    const auto flushOne = [&](std::size_t i) {
        try {
            files[i]->flush();
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    {
        // The helpers take no signal: they stay with the thread that runs.
        sigset_t all, previous;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous);
        for (std::size_t i = 1; i < files.size(); ++i) {
            try {
                threads.emplace_back(flushOne, i);
            } catch (const std::system_error&) {
                flushOne(i);  // no thread to be had: flushed here, in turn
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    if (!files.empty()) flushOne(0);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace

ReplacingFile& ReplacingFileSet::create(const std::string& path) {
    std::shared_ptr<const OutputFolder> folder;
    for (const auto& file : files_)
        if (file->folder()->path() == folderOf(path)) folder = file->folder();
    files_.push_back(std::make_unique<ReplacingFile>(path, std::move(folder)));
    return *files_.back();
}

void ReplacingFileSet::commit() {
    flushTogether(files_);
    for (const auto& file : files_) file->publish();
    const OutputFolder* flushed = nullptr;
    for (const auto& file : files_) {
        if (file->folder().get() == flushed) continue;
        flushed = file->folder().get();
        flushed->flush(file->path());
    }
    files_.clear();
}

}  // namespace chipshift
