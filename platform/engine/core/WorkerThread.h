#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace wl {

// One thread of its own that runs posted jobs in posting order. Destroying it drops the jobs
// not yet started and waits for the running one, unless the running job is what destroys it
// (an object released by its own callback): then the thread finishes that job and ends alone.
class WorkerThread {
public:
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job);
    std::thread::id id() const { return id_; }
    bool OnThisThread() const { return std::this_thread::get_id() == id_; }

private:
    struct Shared;
    static void Loop(const std::shared_ptr<Shared>& shared);
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    std::thread::id id_;
};

}  // namespace wl
