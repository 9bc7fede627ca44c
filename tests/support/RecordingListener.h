#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/JavaProxy.h"

namespace wl::test {

// A recogniser's listener that keeps every call with the thread it came on, and lets the test
// wait for a picture's last call ("onResultSuccess" or "onResultFailure").
class RecordingListener : public JavaProxy {
public:
    struct Call {
        std::string method;
        std::string text;
        std::vector<float> numbers;
        std::shared_ptr<JavaObject> object;
        std::thread::id thread;
    };

    explicit RecordingListener(const std::string& interfaceName) : JavaProxy(interfaceName) {
        Bind<std::string, float, float, float, float, float>(
            "onResult", [this](const std::string& t, float c, float x, float y, float w, float h) {
                Add({"onResult", t, {c, x, y, w, h}, nullptr, {}});
            });
        Bind<std::string, float, float, float, float>(
            "onResult", [this](const std::string& t, float x, float y, float w, float h) {
                Add({"onResult", t, {x, y, w, h}, nullptr, {}});
            });
        Bind<std::shared_ptr<JavaObject>>("onResult", [this](const std::shared_ptr<JavaObject>& list) {
            Add({"onResult(list)", {}, {}, list, {}});
        });
        for (const char* m : {"onResultCompleted", "onResultFailure", "onResultSuccess"})
            Bind<>(m, [this, m] { Add({m, {}, {}, nullptr, {}}); });
    }

    // What runs on the callback thread when a picture ends (the app's listener releases the
    // text recogniser there).
    std::function<void()> onEnd;

    // Waits until `pictures` pictures have ended; false after the time-out.
    bool WaitForEnds(int pictures, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        std::unique_lock<std::mutex> lock(mutex_);
        return ended_.wait_for(lock, timeout, [&] { return ends_ >= pictures; });
    }
    std::vector<Call> Calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> m;
        for (const Call& c : Calls()) m.push_back(c.method);
        return m;
    }

private:
    void Add(Call c) {
        c.thread = std::this_thread::get_id();
        bool end = c.method == "onResultSuccess" || c.method == "onResultFailure";
        if (end && onEnd) onEnd();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(std::move(c));
            if (end) ++ends_;
        }
        ended_.notify_all();
    }
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<Call> calls_;
    int ends_ = 0;
};

}  // namespace wl::test
