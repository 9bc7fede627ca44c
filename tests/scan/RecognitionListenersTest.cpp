#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/TaskQueue.h"
#include "platform/engine/core/WorkerThread.h"
#include "scan/HWOcrListener.h"
#include "scan/ScanTarget.h"
#include "scan/TFliteListener.h"

namespace wl {
namespace {

// The controller's side of a decision: which answers it got, on which thread.
class DecisionLog : public ScanTarget {
public:
    explicit DecisionLog(std::string word) : word_(std::move(word)) {}
    const std::string& ScanWord() const override { return word_; }
    void ShowScanPanel() override { Add("match"); }
    void Reset() override { Add("reset"); }
    std::vector<std::string> answers;
    std::vector<std::thread::id> threads;

private:
    void Add(const char* a) {
        answers.emplace_back(a);
        threads.push_back(std::this_thread::get_id());
    }
    std::string word_;
};

// The recogniser as the listener sees it: "Release" is all it is called, from the listener.
class ReleaseCounter : public JavaObject {
public:
    ReleaseCounter() : JavaObject("com.rararo.ocr.OcrUtils") {
        Bind<>("Release", [this] {
            std::lock_guard lock(mutex_);
            threads_.push_back(std::this_thread::get_id());
        });
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::thread::id> threads_;
};

// One callback as the plug-in makes it: a method name and its arguments.
struct Cb {
    std::string method;
    std::string text;
    std::vector<float> numbers;
};
Cb Line(std::string text) { return {"onResult", std::move(text), {0, 0, 100, 30}}; }
Cb Letter(std::string text, float conf, float x, float y = 0, float w = 20, float h = 30) {
    return {"onResult", std::move(text), {conf, x, y, w, h}};
}
const Cb kCompleted{"onResultCompleted", {}, {}};
const Cb kSuccess{"onResultSuccess", {}, {}};
const Cb kFailure{"onResultFailure", {}, {}};

void Deliver(JavaObject& listener, const Cb& cb) {
    if (cb.method != "onResult") {
        listener.Call(cb.method);
    } else if (cb.numbers.size() == 4) {
        listener.Call(cb.method, cb.text, cb.numbers[0], cb.numbers[1], cb.numbers[2], cb.numbers[3]);
    } else {
        listener.Call(cb.method, cb.text, cb.numbers[0], cb.numbers[1], cb.numbers[2],
                      cb.numbers[3], cb.numbers[4]);
    }
}

// A listener wired as the controller wires it: callbacks on a plug-in thread of their own,
// answers through a main-thread task queue that this (main) thread runs.
class ListenerHandOver : public ::testing::Test {
protected:
    PluginListener::Poster Post() {
        return [this](std::function<void()> t) { tasks.Post(std::move(t)); };
    }
    PluginListener::TargetLookup Target(DecisionLog& log) {
        return [&log]() -> ScanTarget* { return &log; };
    }
    // Every callback on the plug-in's thread, waiting for the last; the main thread has not run
    // any task meanwhile, as when the callbacks outrun the frame.
    void OnPluginThread(JavaObject& listener, const std::vector<Cb>& cbs) {
        std::atomic<bool> done{false};
        plugin.Post([&] {
            for (const Cb& cb : cbs) Deliver(listener, cb);
            done = true;
        });
        while (!done) std::this_thread::yield();
    }
    TaskQueue tasks;
    WorkerThread plugin{"plugin"};
};

struct Picture {
    const char* name;
    friend void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }
    std::string word;
    std::vector<std::vector<Cb>> pictures;  // each run on the plug-in thread, then the tasks
    std::vector<std::string> answers;
};

class HandwritingHandOver : public ListenerHandOver,
                            public ::testing::WithParamInterface<Picture> {};

TEST_P(HandwritingHandOver, DecidesOnTheLinesOfEachCompletedPicture) {
    const Picture& c = GetParam();
    DecisionLog log(c.word);
    auto plug = std::make_shared<ReleaseCounter>();
    auto listener = std::make_shared<HWOcrListener>(Post(), Target(log));
    listener->SetPlugin(plug);
    for (const auto& picture : c.pictures) {
        OnPluginThread(*listener, picture);
        tasks.RunPending();
    }
    EXPECT_EQ(log.answers, c.answers);
    for (auto id : log.threads) EXPECT_EQ(id, std::this_thread::get_id()) << "answers on the main thread";
    for (auto id : plug->threads()) EXPECT_EQ(id, plugin.id()) << "Release on the plug-in's thread";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandwritingHandOver,
    ::testing::Values(
        Picture{"SecondLineIsTheWord", "cat", {{Line("the"), Line("cat"), kCompleted, kSuccess}}, {"match"}},
        Picture{"CaseCounts", "cat", {{Line("Cat"), kCompleted, kSuccess}}, {"reset"}},
        Picture{"TrailingSpaceCounts", "cat", {{Line("cat "), kCompleted, kSuccess}}, {"reset"}},
        Picture{"NoLines", "cat", {{kCompleted, kSuccess}}, {"reset"}},
        Picture{"FailureResets", "cat", {{kFailure}}, {"reset"}},
        // Success empties the list: the next picture decides on its own lines.
        Picture{"SuccessEmpties", "cat",
                {{Line("cat"), kCompleted, kSuccess}, {Line("dog"), kCompleted, kSuccess}},
                {"match", "reset"}},
        // A failed picture's lines stay and take part in the next picture's comparison.
        Picture{"FailedLinesCarryOver", "cat",
                {{Line("cat"), kFailure}, {Line("dog"), kCompleted, kSuccess}},
                {"reset", "match"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenerHandOver, HandwritingReleasesTheRecogniserAtEveryEndOfAPicture) {
    DecisionLog log("cat");
    auto plug = std::make_shared<ReleaseCounter>();
    auto listener = std::make_shared<HWOcrListener>(Post(), Target(log));
    listener->SetPlugin(plug);
    OnPluginThread(*listener, {Line("cat"), kCompleted});
    EXPECT_TRUE(plug->threads().empty()) << "completed alone releases nothing";
    OnPluginThread(*listener, {kSuccess, kFailure});
    EXPECT_EQ(plug->threads().size(), 2u);
    // The recogniser holds its listener; the listener does not keep it alive.
    std::weak_ptr<ReleaseCounter> gone = plug;
    plug.reset();
    EXPECT_TRUE(gone.expired());
    OnPluginThread(*listener, {kSuccess});
}

class LetterHandOver : public ListenerHandOver, public ::testing::WithParamInterface<Picture> {};

TEST_P(LetterHandOver, AssemblesTheWordOfEachCompletedPicture) {
    const Picture& c = GetParam();
    DecisionLog log(c.word);
    auto listener = std::make_shared<TFliteListener>(Post(), Target(log));
    for (const auto& picture : c.pictures) {
        OnPluginThread(*listener, picture);
        tasks.RunPending();
    }
    EXPECT_EQ(log.answers, c.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterHandOver,
    ::testing::Values(
        Picture{"AnyOrderAnyCase", "cat",
                {{Letter("T", 0.9f, 60), Letter("C", 0.9f, 0), Letter("A", 0.9f, 30), kCompleted, kSuccess}},
                {"match"}},
        Picture{"WrongWord", "cat",
                {{Letter("C", 0.9f, 0), Letter("O", 0.9f, 30), Letter("T", 0.9f, 60), kCompleted, kSuccess}},
                {"reset"}},
        Picture{"NothingDetected", "cat", {{kCompleted, kSuccess}}, {"reset"}},
        Picture{"FailureResets", "cat", {{kFailure}}, {"reset"}},
        // The better of two detections of one letter stays.
        Picture{"DoubleDetection", "a",
                {{Letter("A", 0.6f, 30), Letter("A", 0.9f, 33, 2), kCompleted, kSuccess}},
                {"match"}},
        // C and A of a failed picture are still there when T comes with the next one.
        Picture{"FailedItemsCarryOver", "cat",
                {{Letter("C", 0.9f, 0), Letter("A", 0.9f, 30), kFailure},
                 {Letter("T", 0.9f, 60), kCompleted, kSuccess}},
                {"reset", "match"}},
        Picture{"SuccessEmpties", "cat",
                {{Letter("C", 0.9f, 0), Letter("A", 0.9f, 30), kCompleted, kSuccess},
                 {Letter("T", 0.9f, 60), kCompleted, kSuccess}},
                {"reset", "reset"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenerHandOver, AnswersFindNoControllerOnceItIsGone) {
    DecisionLog log("cat");
    ScanTarget* live = &log;
    auto listener = std::make_shared<TFliteListener>(Post(), [&live] { return live; });
    OnPluginThread(*listener, {Letter("C", 0.9f, 0), kCompleted, kSuccess, kFailure});
    live = nullptr;  // the scene ended before the tasks ran
    tasks.RunPending();
    EXPECT_TRUE(log.answers.empty());
}

// The plug-in delivers picture after picture while the main thread runs its tasks at the same
// time: every completed picture is decided on exactly its own items, never on a list that a
// later success is emptying.
TEST_F(ListenerHandOver, EveryPictureIsDecidedOnItsOwnItemsWhileTheThreadsRace) {
    constexpr int kPictures = 200;
    DecisionLog log("cat");
    auto ocr = std::make_shared<HWOcrListener>(Post(), Target(log));
    auto letters = std::make_shared<TFliteListener>(Post(), Target(log));
    std::atomic<bool> done{false};
    plugin.Post([&] {
        for (int i = 0; i < kPictures; ++i) {
            const bool match = i % 2 == 0;
            Deliver(*ocr, Line(match ? "cat" : "dog"));
            Deliver(*ocr, kCompleted);
            Deliver(*ocr, kSuccess);
            for (const Cb& cb : {Letter("C", 0.9f, 0), Letter(match ? "A" : "O", 0.9f, 30),
                                 Letter("T", 0.9f, 60), kCompleted, kSuccess})
                Deliver(*letters, cb);
        }
        done = true;
    });
    while (!done) tasks.RunPending();
    tasks.RunPending();
    ASSERT_EQ(log.answers.size(), 2u * kPictures);
    for (int i = 0; i < 2 * kPictures; ++i)
        EXPECT_EQ(log.answers[i], (i / 2) % 2 == 0 ? "match" : "reset") << i;
    EXPECT_EQ(ocr->results().Size(), 0u);
    EXPECT_EQ(letters->results().Size(), 0u);
}

}  // namespace
}  // namespace wl
