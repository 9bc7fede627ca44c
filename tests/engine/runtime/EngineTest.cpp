/*
 * Runs a real engine with fake platform hooks and a small component, and checks the order of work
 * in a tick, the teardown, nested engines and what Reset drops or keeps. Hooks and component
 * append short words to one shared journal. The tests on frame order and teardown compare that
 * whole list, so a step that is missing, doubled or moved fails them. Journals and line lists are
 * declared before the engine that writes to them, because its destructor still adds entries.
 */
#include "platform/engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "tests/support/TestComponents.h"

namespace wl::test {
namespace {

using J = std::vector<std::string>;

// Platform hooks that write each call, and their own end, into a journal.
class JournalHooks : public PlatformHooks {
public:
    JournalHooks(J& journal, Engine& engine) : journal_(journal), engine_(engine) {}
    ~JournalHooks() override { journal_.push_back("platform gone"); }
    void BeginFrame() override {
        journal_.push_back("begin");
        // Feeding the finger from inside the frame lets Update show whether input is read after
        // BeginFrame. The flag is cleared so the press is fed once.
        if (fingerDown) engine_.input().SetFinger(0, {1, 1}, true);
        fingerDown = false;
    }
    void Render() override { journal_.push_back("render"); }
    void EndFrame() override { journal_.push_back("end"); }
    bool fingerDown = false;

private:
    J& journal_;
    Engine& engine_;
};

// A component that writes its frame hooks into a journal.
class Stepper : public Component {
    WL_COMPONENT(Stepper, Component)
public:
    // The frame hooks use this without a null check, so it must be set before the first tick.
    J* journal = nullptr;
    void Update() override {
        bool began = Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began;
        journal->push_back(began ? "update, touch began" : "update");
    }
    void LateUpdate() override { journal->push_back("late"); }
    void Mark() { journal->push_back("animator event"); }
    // The animation event carries only the text "Mark", so the method has to be registered under
    // that name before the event fires.
    static void Register(Registry& r) { r.Class<Stepper>().Op("Mark", &Stepper::Mark); }
    void OnDestroy() override {
        journal->push_back("destroyed");
        Log::Info("{0} ends", name());
    }
    Routine AtEndOfFrame() {
        co_await WaitForEndOfFrame{};
        journal->push_back("end-of-frame wait");
    }
};

// Uses the engine's current scene or activates an empty one. The scene takes ownership of the
// object, so the returned pointer lasts only until that object is destroyed.
Stepper* AddStepper(Engine& e, J& journal, const std::string& name = "S") {
    Scene* s = e.scene() ? e.scene() : e.scenes().Activate("T", nlohmann::json::array());
    auto go = std::make_unique<GameObject>(name);
    auto* st = go->AddComponent<Stepper>();
    st->journal = &journal;
    s->AddRoot(std::move(go));
    return st;
}

TEST(EngineRuntimeTest, AFrameRunsEveryStepAtItsPlace) {
    J journal;  // outlives the engine, whose platform writes its end into it
    Engine e;
    // The engine owns the hooks and returns them as the base type. The cast holds because the
    // object made here is a JournalHooks.
    auto* hooks = static_cast<JournalHooks*>(
        &e.SetPlatform(std::make_unique<JournalHooks>(journal, e)));
    Stepper* st = AddStepper(e, journal);
    Stepper::Register(Registry::Instance());
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // One tick of 1/60 s is about 0.0167 s, which passes an event at 0.01 s.
    clip->events.push_back({0.01f, "Mark", {}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("S", clip);
    st->gameObject()->AddComponent<Animator>()->SetController(controller);
    e.Tick(1.f / 60);  // Start
    journal.clear();

    hooks->fingerDown = true;  // fed by the platform in this very frame
    st->StartCoroutine(st->AtEndOfFrame());
    bool tweened = false;
    // Only the tween's first call is logged, so further calls cannot add entries.
    Tweens::Value(nullptr, 0, 1, 1, [&](float) {
        if (!tweened) journal.push_back("tween");
        tweened = true;
    });
    e.tasks().Post([&] { journal.push_back("task"); });
    // Destruction is deferred: the object still gets Update, its animator event, LateUpdate and
    // its coroutine in the coming tick, and goes just before "end".
    Destroy(st->gameObject());
    e.Tick(1.f / 60);
    EXPECT_EQ(journal, (J{"begin", "update, touch began", "tween", "animator event", "late", "task",
                          "render", "end-of-frame wait", "destroyed", "end"}));
}

TEST(EngineRuntimeTest, TeardownEndsTheSceneWhileThePlatformAndLogStillWork) {
    J journal, lines;
    {
        Engine e;
        e.SetPlatform(std::make_unique<JournalHooks>(journal, e));
        Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
        AddStepper(e, journal, "Player");
        e.Tick(1.f / 60);
        journal.clear();
    }
    EXPECT_EQ(journal, (J{"destroyed", "platform gone"}));
    ASSERT_FALSE(lines.empty());
    // The last line comes from OnDestroy, so the sink was still attached when the scene ended.
    EXPECT_EQ(lines.back(), "Player ends");
}

TEST(EngineRuntimeTest, EnginesNestAndTheStaticCallsFollowTheCurrentOne) {
    Engine& outer = Engine::Instance();
    outer.Tick(1.f / 60);
    const int64_t outerFrames = Time::frameCount();
    Screen::SetSize(320, 240);
    J innerLines;
    {
        Engine inner;
        EXPECT_EQ(&Engine::Instance(), &inner);
        // A new engine has its own clock and screen size, so the outer tick and the 320x240 set
        // above do not show here.
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_EQ(Screen::width(), 0);
        Log::AddSink([&](LogLevel, const std::string& line) { innerLines.push_back(line); });
        // The static call names no engine; it lands in the innermost living one.
        Input::SetKey(KeyCode::Space, true);
        inner.Tick(1.f / 60);
        EXPECT_TRUE(inner.input().GetKey(KeyCode::Space));
        EXPECT_FALSE(outer.input().GetKey(KeyCode::Space));
        Log::Info("inside");
    }
    EXPECT_EQ(&Engine::Instance(), &outer);
    EXPECT_EQ(Time::frameCount(), outerFrames);
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Log::Info("outside");
    // The sink belonged to the inner engine, so "outside" never reaches it.
    EXPECT_EQ(innerLines, (J{"inside"}));
    outer.Reset();
}

TEST(EngineRuntimeTest, ResetStartsWhatRunsAfreshAndKeepsWhatWasSetUp) {
    Probe::Register(Registry::Instance());
    J journal, lines;
    Engine e;
    PlatformHooks& hooks = e.SetPlatform(std::make_unique<JournalHooks>(journal, e));
    Screen::SetSize(640, 480);
    AssetPaths::SetRoot("/somewhere/assets");
    Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });

    Scene* s = e.scenes().Activate("T", nlohmann::json::array());
    auto go = std::make_unique<GameObject>("P");
    auto* p = go->AddComponent<Probe>();
    GameObject* raw = s->AddRoot(std::move(go));
    e.Tick(1.f / 60);
    // The endless loop means only Reset can bring the routine count to zero. The lambda captures
    // nothing because the closure is a temporary that is gone before the coroutine resumes.
    p->StartCoroutine([]() -> Routine {
        for (;;) co_await NextFrame{};
    }());
    // Five seconds, like the tween's hundred, is far beyond the ticks run here, so both are still
    // pending at Reset.
    p->InvokeRepeating("Ping", 5, 5);
    e.tasks().Post([] {});
    Tweens::Value(nullptr, 0, 1, 100, [](float) {});
    Input::SetKey(KeyCode::Space, true);
    e.Tick(1.f / 60);
    EventSystem::SetSelectedGameObject(raw);
    e.core().resourceCache()["Sprite:x"] = std::make_shared<int>(1);
    Input::SetFinger(0, {1, 1}, true);  // queued for the next frame

    e.Reset();
    EXPECT_EQ(e.scene(), nullptr);
    EXPECT_EQ(e.routines().Count(), 0u);
    EXPECT_EQ(e.invokes().Count(), 0u);
    EXPECT_EQ(e.tasks().Pending(), 0u);
    EXPECT_EQ(e.tweens().ActiveCount(), 0);
    EXPECT_TRUE(e.core().resourceCache().empty());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0);
    e.Tick(1.f / 60);
    EXPECT_EQ(Input::touchCount(), 0) << "queued feeds are dropped too";

    // Comparing addresses shows the same hooks object was kept, not replaced by another.
    EXPECT_EQ(e.platform(), &hooks);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(AssetPaths::Root(), "/somewhere/assets");
    Log::Info("still heard");
    EXPECT_EQ(lines.back(), "still heard");
}

}  // namespace
}  // namespace wl::test
