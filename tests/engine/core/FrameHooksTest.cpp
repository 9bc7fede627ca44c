/*
 * Checks which components the frame loop visits and how often their per-frame hooks run. Small
 * component classes override different hooks, the fixture puts a component on a root object of its
 * own, and Frames then advances the engine. Per-frame hooks are counted in members, while one-off
 * hooks go to the journal shared with Probe, where their order can be compared.
 */
#include "tests/support/EngineTestSupport.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace wl::test {
namespace {

// Per-frame hooks that call the base version first, as an override may.
class CallsBase : public Component {
    WL_COMPONENT(CallsBase, Component)
public:
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    void Update() override {
        Component::Update();
        ++updates;
    }
    void FixedUpdate() override {
        Component::FixedUpdate();
        ++fixedUpdates;
    }
    void LateUpdate() override {
        Component::LateUpdate();
        ++lateUpdates;
    }
};

// Declares no hook of its own: it has its base's.
class InheritsHooks : public CallsBase {
    WL_COMPONENT(InheritsHooks, CallsBase)
};

// Overriding Awake alone does not put a component in the frame loop, yet Awake still runs.
class NoHooks : public Component {
    WL_COMPONENT(NoHooks, Component)
public:
    void Awake() override { Probe::Journal().push_back("NoHooks:Awake"); }
};

// A Start override is enough to be listed, even without a per-frame hook.
class StartOnly : public Component {
    WL_COMPONENT(StartOnly, Component)
public:
    void Start() override { Probe::Journal().push_back("StartOnly:Start"); }
};

class PauseOnly : public Component {
    WL_COMPONENT(PauseOnly, Component)
public:
    void OnApplicationPause(bool p) override {
        Probe::Journal().push_back(p ? "PauseOnly:Pause" : "PauseOnly:Resume");
    }
};

class FrameHooksTest : public EngineTest {
protected:
    template <class T>
    T* Add(const std::string& name) {
        auto go = std::make_unique<GameObject>(name);
        // The pointer stays good after the move below, which hands over ownership of the object
        // without relocating it.
        T* c = go->AddComponent<T>();
        scene->AddRoot(std::move(go));
        return c;
    }
    // Compares addresses in the scene's list, so it tells whether this very component is listed,
    // not just one of its class.
    bool Visited(const Component* c) const {
        const auto& list = scene->behaviours();
        return std::find(list.begin(), list.end(), c) != list.end();
    }
};

TEST_F(FrameHooksTest, OverrideThatCallsTheBaseHookRunsEveryFrame) {
    CallsBase* own = Add<CallsBase>("Own");
    CallsBase* inherited = Add<InheritsHooks>("Inherited");
    Frames(10);  // 1/6 s: eight fixed steps of 0.02 s
    for (CallsBase* c : {own, inherited}) {
        SCOPED_TRACE(c->TypeName());
        EXPECT_EQ(c->updates, 10);
        EXPECT_EQ(c->lateUpdates, 10);
        EXPECT_EQ(c->fixedUpdates, 8);
    }
}

TEST_F(FrameHooksTest, EachHookVisitsItsComponentsOnceAsOthersComeAndGo) {
    CallsBase* a = Add<CallsBase>("A");
    Probe* updateOnly = Add<Probe>("U");
    CallsBase* b = Add<CallsBase>("B");
    Handle<CallsBase> gone = a;
    Frames(1);
    Destroy(a->gameObject());  // at the end of this frame; the lists close up behind it
    // Added while A still awaits its removal, so the coming frame both gains an entry and loses
    // one.
    CallsBase* c = Add<CallsBase>("C");
    Frames(10);
    EXPECT_FALSE(gone);
    // One frame before A was destroyed and ten after: a skipped or doubled visit while the lists
    // close up would change the 11.
    EXPECT_EQ(b->updates, 11);
    EXPECT_EQ(b->lateUpdates, 11);
    EXPECT_EQ(b->fixedUpdates, 9);  // 11/60 s in steps of 0.02 s
    EXPECT_EQ(updateOnly->updates, 11);
    EXPECT_EQ(c->updates, 10);
    EXPECT_EQ(c->lateUpdates, 10);
    // Frame 1 reaches 0.0167 s and makes no fixed step; frame 2 reaches 0.0333 s and makes the
    // first. That is C's first frame, so C misses one of the nine steps that B gets.
    EXPECT_EQ(c->fixedUpdates, 8);  // the step of its first frame runs before its Start
}

TEST_F(FrameHooksTest, OnlyClassesWithHooksJoinTheFrameLoop) {
    NoHooks* none = Add<NoHooks>("None");
    Image* image = Add<Image>("Image");
    StartOnly* start = Add<StartOnly>("Start");
    PauseOnly* pause = Add<PauseOnly>("Pause");
    Probe* probe = Add<Probe>("Probe");
    EXPECT_FALSE(Visited(none));
    EXPECT_FALSE(Visited(image));
    EXPECT_FALSE(Visited(none->transform()));
    EXPECT_TRUE(Visited(start));
    EXPECT_TRUE(Visited(pause));
    EXPECT_TRUE(Visited(probe));
    Frames(2);
    Engine::Instance().SetPaused(true);
    using J = std::vector<std::string>;
    // Start entries follow the Awake entries of later objects because Start waits for the first
    // frame. The second frame adds nothing, and the pause is recorded without another frame.
    EXPECT_EQ(Probe::Journal(), (J{"NoHooks:Awake", "p:Awake", "p:OnEnable", "StartOnly:Start",
                                   "p:Start", "PauseOnly:Pause", "p:Pause"}));
    EXPECT_EQ(probe->updates, 2);
}

}  // namespace
}  // namespace wl::test
