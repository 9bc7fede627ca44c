/*
 * Loads one bundle in two stages around a shared block of state: a worker fills it with contents
 * and problems, then a task on the queue turns them into the bundle and finishes the request. Run
 * signals the end of the read through done, and Poll posts itself again until it sees that. The
 * polling side must not touch contents or problems before done reads true.
 */
#include "platform/engine/bundle/BundleLoadJob.h"

#include <chrono>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/BundleReader.h"
#include "platform/engine/core/TaskQueue.h"

namespace wl {

namespace {
// Reading counts for most of the progress; checking and building on the main thread the rest.
constexpr float kReadShare = 0.9f;
constexpr std::chrono::milliseconds kWaitPerFrame{4};
}  // namespace

void BundleLoadJob::Start(const std::string& path,
                          std::shared_ptr<AssetBundleCreateRequest> request, TaskQueue& tasks) {
    auto job = std::make_shared<Shared>();
    job->path = path;
    job->reader = ArchiveReader::Installed();
    try {
        // The lambda holds its own reference, so the shared block outlives the task if the queue
        // goes away first.
        std::thread([job] { Run(*job); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: read here instead, the frame waits.
        Run(*job);
    }
    // After a read done inline, done is already true and the first Poll finishes the request.
    tasks.Post([job, request, &tasks] { Poll(job, request, tasks); });
}

void BundleLoadJob::Run(Shared& job) {
    Work(job);
    // Setting done under the mutex keeps the notify from falling between a waiter's check and its
    // sleep, where it would be missed.
    std::lock_guard<std::mutex> lock(job.mutex);
    job.done.store(true, std::memory_order_release);
    job.finished.notify_all();
}

void BundleLoadJob::Work(Shared& job) {
    try {
        // The reader's own fraction is scaled down: 0.5 shows as 0.45.
        job.contents = BundleReader::ReadFile(
            job.reader.get(), job.path, job.problems,
            [&job](float f) { job.progress.store(f * kReadShare, std::memory_order_relaxed); });
    } catch (const std::bad_alloc&) {
        job.contents = {};
        job.problems.push_back("out of memory while reading");
    } catch (const std::exception& e) {
        job.contents = {};
        job.problems.push_back(std::string("failed while reading: ") + e.what());
    }
}

void BundleLoadJob::Poll(std::shared_ptr<Shared> job,
                         std::shared_ptr<AssetBundleCreateRequest> request, TaskQueue& tasks) {
    {
        std::unique_lock<std::mutex> lock(job->mutex);
        job->finished.wait_for(lock, kWaitPerFrame,
                               [&] { return job->done.load(std::memory_order_acquire); });
    }
    if (!job->done.load(std::memory_order_acquire)) {
        request->progress = job->progress.load(std::memory_order_relaxed);
        // Posted while the queue runs, so it runs in the next frame.
        tasks.Post([job, request, &tasks] { Poll(job, request, tasks); });
        return;
    }
    request->progress = kReadShare;
    // The acquire load that saw true pairs with the release store in Run, so the contents can be
    // moved without the lock.
    request->assetBundle = AssetBundle::Finish(job->path, std::move(job->contents), job->problems);
    if (!request->assetBundle)
        request->error = job->problems.empty() ? "not loaded" : job->problems.front();
    job.reset();
    request->Finish();
}

}  // namespace wl
