#include "platform/engine/core/WorkerThread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "platform/engine/core/Log.h"

namespace wl {

// What the thread reads: it keeps its own reference, so a thread left to end alone never
// touches a destroyed WorkerThread.
struct WorkerThread::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stop = false;
};

void WorkerThread::Loop(const std::shared_ptr<Shared>& s) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(s->mutex);
            s->wake.wait(lock, [&] { return s->stop || !s->jobs.empty(); });
            if (s->stop) return;
            job = std::move(s->jobs.front());
            s->jobs.pop_front();
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("Worker job failed: {0}", e.what());
        }
        // The job's captures may own the WorkerThread: they go here, outside the lock.
        job = nullptr;
    }
}

WorkerThread::WorkerThread(std::string name) : shared_(std::make_shared<Shared>()) {
    thread_ = std::thread([s = shared_, name = std::move(name)] {
#if defined(__linux__)
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
#endif
        Loop(s);
    });
    id_ = thread_.get_id();
}

WorkerThread::~WorkerThread() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stop = true;
        dropped.swap(shared_->jobs);
    }
    shared_->wake.notify_all();
    if (OnThisThread()) thread_.detach();
    else thread_.join();
    // The dropped jobs' captures end here, once the thread no longer runs any job.
}

void WorkerThread::Post(std::function<void()> job) {
    // Once the job is queued it may run and destroy this WorkerThread before the wake-up
    // below: only the local reference is used from then on.
    std::shared_ptr<Shared> s = shared_;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->stop) return;
        s->jobs.push_back(std::move(job));
    }
    s->wake.notify_one();
}

}  // namespace wl
