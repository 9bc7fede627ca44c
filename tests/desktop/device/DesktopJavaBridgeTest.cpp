/*
 * Exercises the bridge through which app code creates Java-style objects and calls them by name.
 * The fixture registers a factory, a statics object and a static field, and the tests look them up
 * by class and member name. A failed lookup logs an error and yields an empty value or an inert
 * object instead of throwing. The last two tests follow work handed to the UI thread: it waits in
 * the engine's task queue until a Tick runs it, which is why the fixture resets the shared engine
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/DesktopToast.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/services/JavaRunnable.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

// A component made from (text, int), remembering what it was given.
class Greeter : public JavaObject {
public:
    Greeter(std::string name, int32_t times) : JavaObject("com.example.Greeter"), name_(std::move(name)), times_(times) {
        // The lambda keeps a raw `this`, valid as long as the object that holds the binding. A
        // copied Greeter would carry a lambda that still points at the first one.
        Bind<>("greeting", [this] {
            std::string s;
            for (int32_t i = 0; i < times_; ++i) s += "hi " + name_ + ";";
            return s;
        });
    }

private:
    std::string name_;
    int32_t times_;
};

class MathStatics : public JavaObject {
public:
    MathStatics() : JavaObject("com.example.Math") {
        // The template arguments name the parameter types, so this binding takes two ints.
        Bind<int32_t, int32_t>("max", [](int32_t a, int32_t b) { return a > b ? a : b; });
    }
};

class DesktopJavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is a singleton: a task left in its queue would otherwise run in a later
        // test's Tick.
        Engine::Instance().Reset();
        bridge.RegisterClass("com.example.Greeter", [](const std::vector<JavaValue>& a) -> std::shared_ptr<JavaObject> {
            // The factory does its own overload matching. The size is checked before the elements
            // are touched, and the kinds before their values are taken; null means no constructor
            // fits, which the bridge logs as "constructor not found".
            if (a.size() != 2 || a[0].kind() != JavaValue::Kind::Text || a[1].kind() != JavaValue::Kind::Int)
                return nullptr;
            return std::make_shared<Greeter>(a[0].text(), a[1].integer());
        });
        bridge.RegisterStatics("com.example.Math", std::make_shared<MathStatics>());
        bridge.RegisterStaticField("com.example.Math", "ANSWER", JavaValue(int32_t{42}));
    }
    void TearDown() override { Engine::Instance().Reset(); }

    DesktopJavaBridge bridge;
    test::LogCapture log;
};

TEST_F(DesktopJavaBridgeTest, CreatesByClassNameWithConstructorArguments) {
    auto g = bridge.New("com.example.Greeter", "Ann", 2);
    EXPECT_EQ(g->ClassName(), "com.example.Greeter");
    EXPECT_EQ(g->Call("greeting").text(), "hi Ann;hi Ann;");
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(DesktopJavaBridgeTest, UnknownClassOrConstructorLogsAndGivesAnObjectThatDoesNothing) {
    struct Case {
        std::string cls;
        std::vector<JavaValue> args;
        std::string logged;
    };
    // The second case has too few arguments, the third the right number in the wrong order. The
    // logged signature lists the kinds that were passed, so (2, "Ann") reads "(int, text)".
    std::vector<Case> cases = {
        {"com.example.Missing", {}, "Java class not found: com.example.Missing"},
        {"com.example.Greeter", {JavaValue("Ann")}, "Java constructor not found: com.example.Greeter.<init>(text)"},
        {"com.example.Greeter", {JavaValue(2), JavaValue("Ann")},
         "Java constructor not found: com.example.Greeter.<init>(int, text)"},
    };
    for (const Case& c : cases) {
        test::LogCapture caseLog;
        auto o = bridge.NewObject(c.cls, c.args);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(caseLog.Count(LogLevel::Error, c.logged), 1) << c.logged;
        auto listener = std::make_shared<JavaRunnable>([] {});
        EXPECT_EQ(o->Call("Init", listener, 0).kind(), JavaValue::Kind::None);
        EXPECT_EQ(caseLog.Count(LogLevel::Error, "Java method not found: " + c.cls + ".Init(object, int)"), 1);
        // Exactly two lines: one for the failed creation and one for the call on the inert object,
        // with nothing logged in between.
        EXPECT_EQ(caseLog.Lines().size(), 2u) << c.logged;
    }
}

TEST_F(DesktopJavaBridgeTest, StaticMethodsAndFields) {
    EXPECT_EQ(bridge.CallStatic("com.example.Math", "max", 3, 9).integer(), 9);
    EXPECT_EQ(bridge.GetStatic("com.example.Math", "ANSWER").integer(), 42);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);

    EXPECT_EQ(bridge.CallStatic("com.example.Math", "min", 3, 9).kind(), JavaValue::Kind::None);
    EXPECT_EQ(log.Count(LogLevel::Error, "Java method not found: com.example.Math.min(int, int)"), 1);
    // Greeter is registered with a constructor but no statics, so the class counts as known and
    // the method is what is missing. The unregistered class below gets the other message.
    EXPECT_EQ(bridge.CallStatic("com.example.Greeter", "max", 1, 2).kind(), JavaValue::Kind::None);
    EXPECT_EQ(log.Count(LogLevel::Error, "Java method not found: com.example.Greeter.max(int, int)"), 1);
    EXPECT_EQ(bridge.CallStatic("com.example.Nope", "max", 1, 2).kind(), JavaValue::Kind::None);
    EXPECT_EQ(log.Count(LogLevel::Error, "Java class not found: com.example.Nope"), 1);
    EXPECT_EQ(bridge.GetStatic("com.example.Math", "QUESTION").kind(), JavaValue::Kind::None);
    EXPECT_EQ(log.Count(LogLevel::Error, "Java field not found: com.example.Math.QUESTION"), 1);
}

// The activity's runOnUiThread, as the toast goes: the runnable waits for the main thread's
// task queue and runs there, whichever thread handed it over.
TEST_F(DesktopJavaBridgeTest, RunOnUiThreadRunsOnTheMainThreadInTheNextFrame) {
    DesktopJavaClasses::Register(bridge, {});
    auto activity = bridge.GetStatic(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity).object();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->Call("getApplicationContext").kind(), JavaValue::Kind::Object);

    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ran;
    std::vector<std::string> order;
    // Even a call from the main thread is queued, not run on the spot; `ran` is still empty after
    // the join below.
    activity->Call("runOnUiThread", std::make_shared<JavaRunnable>([&] {
        ran.push_back(std::this_thread::get_id());
        order.push_back("from main");
    }));
    std::thread other([&] {
        bridge.RunOnUiThread([&] {
            ran.push_back(std::this_thread::get_id());
            order.push_back("from other");
        });
    });
    // The join fixes the order: the main thread's task was queued before the other thread started,
    // and the second is in the queue before Pending is read.
    other.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Engine::Instance().tasks().Pending(), 2u);
    // One Tick runs both tasks, in the order they were queued.
    Engine::Instance().Tick(1.f / 60.f);
    EXPECT_EQ(order, (std::vector<std::string>{"from main", "from other"}));
    EXPECT_EQ(ran, (std::vector<std::thread::id>{main, main}));
}

// The toast through the bridge, as the Android side is called: it reaches the same toast
// service as the app's direct calls, on the UI thread.
TEST_F(DesktopJavaBridgeTest, ToastThroughTheBridgeReachesTheToastService) {
    double now = 10;
    // The clock is a variable that stays at 10, so no time passes for the toast between showing
    // and checking.
    DesktopToast toast([&] { return now; });
    DesktopJavaClasses::Context context;
    // A raw pointer to a local, while the bridge is a fixture member that outlives it. No toast
    // may go through the bridge once the test body has ended.
    context.toast = &toast;
    DesktopJavaClasses::Register(bridge, context);
    auto activity = bridge.GetStatic(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity).object();
    auto appContext = activity->Call("getApplicationContext").object();
    // The captures are references to locals, which is fine because Tick runs the task before this
    // body ends.
    activity->Call("runOnUiThread", std::make_shared<JavaRunnable>([&] {
        JavaValue length = bridge.GetStatic("android.widget.Toast", "LENGTH_SHORT");
        EXPECT_EQ(length.integer(), 0);
        auto t = bridge.CallStatic("android.widget.Toast", "makeText", appContext, "再按一次将退出应用！",
                                   length.integer()).object();
        // Inside the lambda a failed ASSERT leaves only the runnable; the checks after Tick still
        // run.
        ASSERT_NE(t, nullptr);
        t->Call("show");
    }));
    EXPECT_EQ(toast.Current(), "");
    Engine::Instance().Tick(1.f / 60.f);
    EXPECT_EQ(toast.Current(), "再按一次将退出应用！");
    EXPECT_EQ(log.Count(LogLevel::Info, "Toast: 再按一次将退出应用！"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

}  // namespace
}  // namespace wl
