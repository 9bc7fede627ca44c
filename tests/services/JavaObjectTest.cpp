#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/JavaProxy.h"
#include "platform/services/JavaRunnable.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

// A listener shaped like the app's: overloads of one name told apart by their arguments.
class RecordingListener : public JavaProxy {
public:
    RecordingListener() : JavaProxy("com.example.Listener") {
        // onResult is overloaded, so its address alone is ambiguous; the cast picks the version
        // with one text and four floats.
        Bind("onResult", static_cast<void (RecordingListener::*)(const std::string&, float, float,
                                                                 float, float)>(
                             &RecordingListener::onResult));
        Bind("onResult",
             static_cast<void (RecordingListener::*)(std::shared_ptr<JavaObject>)>(&RecordingListener::onResult));
        Bind("onResultCompleted", &RecordingListener::onResultCompleted);
        // The template arguments list the parameter types a caller must match, here one int.
        Bind<int32_t>("count", [this](int32_t n) { calls.push_back("count " + std::to_string(n)); });
        Bind<std::string, int32_t>("echo", [](const std::string& s, int32_t n) {
            std::string out;
            for (int32_t i = 0; i < n; ++i) out += s;
            return out;
        });
        Bind<float, float>("sum", [](float a, float b) { return a + b; });
        // The return type is spelled out because the body only throws; left to deduction it would
        // be void.
        Bind<>("fail", []() -> int32_t { throw std::runtime_error("broken"); });
    }
    void onResult(const std::string& text, float x, float y, float w, float h) {
        calls.push_back(text + " " + std::to_string(int(x)) + "," + std::to_string(int(y)) + "," +
                        std::to_string(int(w)) + "," + std::to_string(int(h)));
    }
    // A null list is a valid argument, so it is checked before its class name is read.
    void onResult(std::shared_ptr<JavaObject> list) {
        calls.push_back("list " + (list ? list->ClassName() : std::string("null")));
    }
    void onResultCompleted() { calls.push_back("completed"); }

    std::vector<std::string> calls;
};

TEST(JavaObjectTest, ArgumentKindsChooseTheOverload) {
    RecordingListener l;
    l.Call("onResult", "cat", 1.f, 2.f, 30.f, 40.f);
    l.Call("onResult", std::make_shared<JavaObject>("java.util.ArrayList"));
    l.Call("onResult", std::shared_ptr<JavaObject>());  // Java's null fits an object parameter
    l.Call("onResultCompleted");
    l.Call("count", 7);
    // One entry per call and in call order, which proves that each call ran exactly one overload.
    EXPECT_EQ(l.calls, (std::vector<std::string>{"cat 1,2,30,40", "list java.util.ArrayList",
                                                 "list null", "completed", "count 7"}));
}

TEST(JavaObjectTest, ResultsComeBackWithTheirKind) {
    RecordingListener l;
    // The int reaches the lambda as the repeat count: "ab" three times gives "ababab", and the
    // returned string comes back as kind Text.
    JavaValue echo = l.Call("echo", "ab", 3);
    EXPECT_EQ(echo.kind(), JavaValue::Kind::Text);
    EXPECT_EQ(echo.text(), "ababab");
    JavaValue sum = l.Call("sum", 1.5f, 2.25f);
    EXPECT_EQ(sum.kind(), JavaValue::Kind::Float);
    EXPECT_FLOAT_EQ(sum.number(), 3.75f);
    // A method that returns nothing yields None, the same kind that a failed call gives, so the
    // kind alone does not tell the two apart.
    EXPECT_EQ(l.Call("onResultCompleted").kind(), JavaValue::Kind::None);
}

TEST(JavaObjectTest, UnknownMethodOrSignatureLogsItAndDoesNothing) {
    struct Case {
        const char* method;
        std::vector<JavaValue> args;
        const char* logged;
    };
    // Kinds are matched exactly and in order: an int is not widened to a float, and text and int
    // may not change places. The logged signature names the kinds that were passed, not those that
    // were declared.
    const std::vector<Case> cases = {
        {"onResultFailure", {}, "Java method not found: com.example.Listener.onResultFailure()"},
        // A float where an int is declared: Java would not pick that overload either.
        {"count", {JavaValue(7.0f)}, "com.example.Listener.count(float)"},
        {"count", {}, "com.example.Listener.count()"},
        {"onResult", {JavaValue("cat"), JavaValue(1.f)}, "com.example.Listener.onResult(text, float)"},
        {"onResult", {JavaValue("cat"), JavaValue(1), JavaValue(2), JavaValue(3), JavaValue(4)},
         "com.example.Listener.onResult(text, int, int, int, int)"},
        {"echo", {JavaValue(3), JavaValue("ab")}, "com.example.Listener.echo(int, text)"},
    };
    for (const Case& c : cases) {
        RecordingListener l;
        // A new listener and log capture for each case keep the count of 1 from including errors
        // of earlier cases.
        test::LogCapture log;
        JavaValue r = l.Invoke(c.method, c.args);
        EXPECT_EQ(r.kind(), JavaValue::Kind::None) << c.logged;
        EXPECT_TRUE(l.calls.empty()) << c.logged;
        EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1) << c.logged;
    }
}

TEST(JavaObjectTest, AMethodThatThrowsIsLoggedAndEndsOnlyTheCall) {
    RecordingListener l;
    test::LogCapture log;
    // The exception must not reach the caller: the call ends with None, and the log line below
    // joins the class, the method and the exception's own message.
    EXPECT_EQ(l.Call("fail").kind(), JavaValue::Kind::None);
    EXPECT_EQ(log.Count(LogLevel::Error, "Java call failed: com.example.Listener.fail(): broken"), 1);
}

TEST(JavaObjectTest, HasMethodAnswersByNameAndKinds) {
    RecordingListener l;
    using K = JavaValue::Kind;
    EXPECT_TRUE(l.HasMethod("onResult", {K::Text, K::Float, K::Float, K::Float, K::Float}));
    EXPECT_TRUE(l.HasMethod("onResult", {K::Object}));
    // The name is bound twice, but neither overload takes a single text, so the name alone is not
    // enough.
    EXPECT_FALSE(l.HasMethod("onResult", {K::Text}));
    EXPECT_FALSE(l.HasMethod("onError", {}));
}

TEST(JavaObjectTest, RunnableRunsItsClosure) {
    int runs = 0;
    // The closure holds a reference to runs, which is declared first and therefore outlives it.
    // Running it twice shows that one call does not use it up.
    auto r = std::make_shared<JavaRunnable>([&] { ++runs; });
    EXPECT_EQ(r->InterfaceName(), "java.lang.Runnable");
    r->Call("run");
    r->Call("run");
    EXPECT_EQ(runs, 2);
}

TEST(JavaValueTest, EachKindHoldsItsValueAndOthersReadEmpty) {
    JavaValue none, text("t"), i(int32_t{-5}), f(2.5f), o(std::make_shared<JavaObject>("X"));
    EXPECT_EQ(none.kind(), JavaValue::Kind::None);
    EXPECT_EQ(text.kind(), JavaValue::Kind::Text);
    EXPECT_EQ(i.kind(), JavaValue::Kind::Int);
    EXPECT_EQ(f.kind(), JavaValue::Kind::Float);
    EXPECT_EQ(o.kind(), JavaValue::Kind::Object);
    EXPECT_EQ(text.text(), "t");
    EXPECT_EQ(i.integer(), -5);
    EXPECT_EQ(f.number(), 2.5f);
    EXPECT_EQ(o.object()->ClassName(), "X");
    // Reading a value as another kind neither converts nor throws: the int -5 reads as empty text,
    // not "-5", and the text "t" reads as 0 in both number forms.
    EXPECT_EQ(i.text(), "");
    EXPECT_EQ(text.integer(), 0);
    EXPECT_EQ(text.number(), 0.f);
    EXPECT_EQ(f.object(), nullptr);
    // A null object is Java's null, not an object.
    EXPECT_EQ(JavaValue(std::shared_ptr<JavaObject>()).kind(), JavaValue::Kind::None);
}

}  // namespace
}  // namespace wl
