#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/bundle/ArchiveReader.h"
#include "platform/engine/bundle/BundleContents.h"

namespace wl {

class TaskQueue;
class AssetBundleCreateRequest;

// One asynchronous bundle load: a detached worker thread reads the file (BundleReader) and
// never touches the engine; a main-thread task looks once a frame whether it is done, passes
// its progress on and finishes the request there. If the engine goes first, the task goes
// with its queue and the worker ends alone, freeing what it read.
//
// The task waits a few milliseconds for the worker each frame: a headless run's frames take
// no real time, and without the wait virtual time would run seconds ahead of the read.
class BundleLoadJob {
public:
    static void Start(const std::string& path, std::shared_ptr<AssetBundleCreateRequest> request,
                      TaskQueue& tasks);

private:
    struct Shared {
        std::string path;
        std::shared_ptr<const ArchiveReader> reader;
        std::atomic<float> progress{0};
        std::atomic<bool> done{false};
        std::mutex mutex;
        std::condition_variable finished;
        // Written by the worker before done, read by the main thread after it.
        BundleContents contents;
        std::vector<std::string> problems;
    };
    static void Work(Shared& job);
    static void Run(Shared& job);
    static void Poll(std::shared_ptr<Shared> job, std::shared_ptr<AssetBundleCreateRequest> request,
                     TaskQueue& tasks);
};

}  // namespace wl
