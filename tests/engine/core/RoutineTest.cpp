#include "tests/support/EngineTestSupport.h"

#include "platform/engine/core/Time.h"

namespace wl::test {
namespace {

class RoutineTest : public EngineTest {
protected:
    Probe* MakeProbe() {
        auto go = std::make_unique<GameObject>("R");
        auto* p = go->AddComponent<Probe>();
        scene->AddRoot(std::move(go));
        return p;
    }
    std::vector<std::pair<std::string, int64_t>> log;
    void Mark(const std::string& what) { log.push_back({what, Time::frameCount()}); }
};

// The wait keeps the operation it waits for until the routine's next wait, and then lets go:
// neither more nor fewer owners than the routine and its caller.
TEST_F(RoutineTest, AnAwaitedOperationIsHeldByTheWaitUntilTheNextOne) {
    Probe* p = MakeProbe();
    auto op = std::make_shared<AsyncOperation>();
    long waiting = 0, resumed = 0, after = 0;
    auto body = [&]() -> Routine {
        {
            AsyncOperationPtr mine = op;
            co_await mine;
            resumed = op.use_count();  // op, mine and the wait
        }
        co_await NextFrame{};
        after = op.use_count();
    };
    p->StartCoroutine(body());
    Frames(2);
    waiting = op.use_count();
    op->Finish();
    Frames(2);
    EXPECT_GE(waiting, 3);  // op, mine and the wait (and the awaiter while it lasts)
    EXPECT_EQ(resumed, 3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(op.use_count(), 1);
}

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    Probe* p = MakeProbe();
    bool flag = false;
    auto op = std::make_shared<AsyncOperation>();
    auto child = [this]() -> Routine {
        Mark("child");
        co_await NextFrame{};
        Mark("child done");
    };
    auto body = [&]() -> Routine {
        Mark("start");
        co_await NextFrame{};
        Mark("next");
        co_await WaitForSeconds{0.5f};
        Mark("seconds");
        const WaitUntil raised{[&] { return flag; }};
        co_await raised;
        Mark("until");
        co_await op;
        Mark("async");
        co_await child();
        Mark("after child");
        co_await WaitForEndOfFrame{};
        Mark("end of frame");
    };
    p->StartCoroutine(body());
    EXPECT_EQ(log.back().first, "start");
    Frames(1);
    EXPECT_EQ(log.back().first, "next");
    int64_t nextFrame = log.back().second;
    Frames(29);  // 29/60 s
    EXPECT_EQ(log.back().first, "next");
    Frames(1);  // 30/60 s
    EXPECT_EQ(log.back().first, "seconds");
    EXPECT_EQ(log.back().second, nextFrame + 30);
    Frames(3);
    EXPECT_EQ(log.back().first, "seconds");
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back().first, "until");
    op->Finish();
    Frames(1);
    EXPECT_EQ(log.back().first, "child");
    Frames(1);  // the parent goes on in the frame its child ends, up to the end of that frame
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3].first, "child done");
    EXPECT_EQ(log[log.size() - 2].first, "after child");
    EXPECT_EQ(log.back().first, "end of frame");
    EXPECT_EQ(log[log.size() - 3].second, log.back().second);
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponent) {
    struct Case {
        const char* name;
        std::function<void(Probe*)> stop;
    } cases[] = {
        {"disable", [](Probe* p) { p->set_enabled(false); }},
        {"deactivate", [](Probe* p) { p->gameObject()->SetActive(false); }},
        {"destroy", [](Probe* p) { Destroy(p->gameObject()); }},
        {"stop all", [](Probe* p) { p->StopAllCoroutines(); }},
    };
    for (auto& c : cases) {
        Probe* p = MakeProbe();
        int ticks = 0;
        auto body = [&]() -> Routine {
            for (;;) {
                ++ticks;
                co_await NextFrame{};
            }
        };
        p->StartCoroutine(body());
        Frames(2);
        int before = ticks;
        c.stop(p);
        Frames(1);  // destruction waits for the end of this frame
        int after = ticks;
        EXPECT_LE(after, before + 1) << c.name;
        Frames(3);
        EXPECT_EQ(ticks, after) << c.name;
        EXPECT_EQ(Engine::Instance().routines().Count(), 0u) << c.name;
    }
}

TEST_F(RoutineTest, ARoutineMayDisableItsOwnComponent) {
    Probe* p = MakeProbe();
    int after = 0;
    auto body = [&]() -> Routine {
        co_await NextFrame{};
        p->set_enabled(false);
        co_await NextFrame{};
        ++after;
    };
    p->StartCoroutine(body());
    Frames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Engine::Instance().routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnError) {
    Probe* p = MakeProbe();
    auto body = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    p->StartCoroutine(body());
    EXPECT_NO_THROW(Frames(2));
    EXPECT_TRUE(Logged("E Routine failed: boom"));
}


TEST_F(RoutineTest, StoppingOneComponentsRoutinesLeavesEveryOtherRunning) {
    // Three components with two routines each; the stops below take routines from the front,
    // the middle and the back of what the scheduler holds.
    Probe* p[3] = {MakeProbe(), MakeProbe(), MakeProbe()};
    int ticks[3][2] = {};
    auto counting = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame{};
        }
    };
    RoutineHandle first[3];
    for (int i = 0; i < 3; ++i) {
        first[i] = p[i]->StartCoroutine(counting(&ticks[i][0]));
        p[i]->StartCoroutine(counting(&ticks[i][1]));
    }
    Frames(1);
    p[1]->StopCoroutine(first[1]);
    EXPECT_FALSE(first[1].running());
    EXPECT_TRUE(first[0].running());
    Frames(1);
    p[1]->set_enabled(false);
    Destroy(p[0]->gameObject());
    Frames(3);
    EXPECT_EQ(ticks[0][0], 4);  // started, two frames, and the frame it was destroyed in
    EXPECT_EQ(ticks[0][1], 4);
    EXPECT_EQ(ticks[1][0], 2);
    EXPECT_EQ(ticks[1][1], 3);
    EXPECT_EQ(ticks[2][0], 6);
    EXPECT_EQ(ticks[2][1], 6);
    EXPECT_FALSE(first[0].running());
    EXPECT_TRUE(first[2].running());
    EXPECT_EQ(Engine::Instance().routines().Count(), 2u);
    // A component stopped once runs new routines as before.
    p[1]->set_enabled(true);
    p[1]->StartCoroutine(counting(&ticks[1][0]));
    Frames(2);
    EXPECT_EQ(ticks[1][0], 5);
    EXPECT_EQ(ticks[2][0], 8);
    Engine::Instance().scenes().Unload();
    Frames(1);
    EXPECT_EQ(ticks[2][0], 8);
    EXPECT_EQ(Engine::Instance().routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItsComponentsRoutinesGoesOnToItsNextWait) {
    Probe* p = MakeProbe();
    int looped = 0, after = 0;
    bool reached = false;
    auto looping = [&]() -> Routine {
        for (;;) {
            ++looped;
            co_await NextFrame{};
        }
    };
    auto stopper = [&]() -> Routine {
        co_await NextFrame{};
        p->StopAllCoroutines();
        reached = true;
        co_await NextFrame{};
        ++after;
    };
    p->StartCoroutine(looping());
    p->StartCoroutine(stopper());
    Frames(4);
    EXPECT_TRUE(reached);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(looped, 2);  // it ran in the frame the other stopped it, before it
    EXPECT_EQ(Engine::Instance().routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameWaitsGoOnWhileOthersStopAndEnd) {
    Probe* p = MakeProbe();
    Probe* q = MakeProbe();
    int pEnds = 0, qEnds = 0, once = 0;
    auto atEveryEnd = [](int* n) -> Routine {
        for (;;) {
            co_await WaitForEndOfFrame{};
            ++*n;
        }
    };
    auto atOneEnd = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        ++once;
    };
    RoutineHandle hp = p->StartCoroutine(atEveryEnd(&pEnds));
    q->StartCoroutine(atEveryEnd(&qEnds));
    Frames(2);
    EXPECT_EQ(pEnds, 2);
    EXPECT_EQ(qEnds, 2);
    p->StopCoroutine(hp);  // while it waits for the end of the frame
    p->StartCoroutine(atOneEnd());
    Frames(3);
    EXPECT_EQ(pEnds, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(qEnds, 5);
    q->set_enabled(false);
    Frames(1);
    EXPECT_EQ(qEnds, 5);
    // With every earlier end-of-frame wait gone, a new one still resumes.
    p->StartCoroutine(atEveryEnd(&pEnds));
    Frames(2);
    EXPECT_EQ(pEnds, 4);
    EXPECT_EQ(Engine::Instance().routines().Count(), 1u);
}

}  // namespace
}  // namespace wl::test
