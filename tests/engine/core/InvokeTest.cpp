/*
 * Checks work that is held for later or passed on: calls by operation name after a delay or on
 * repeat, tasks posted from another thread, and events. Probe answers Ping with a journal entry,
 * so the tests advance frames and count entries. The engine's count of pending calls shows whether
 * one has outlived its component.
 */
#include "tests/support/EngineTestSupport.h"

#include <thread>

#include "platform/engine/core/Time.h"

namespace wl::test {
namespace {

class InvokeTest : public EngineTest {
protected:
    Probe* MakeProbe() {
        auto go = std::make_unique<GameObject>("I");
        auto* p = go->AddComponent<Probe>();
        scene->AddRoot(std::move(go));
        return p;
    }
    // Counts the default tag "p" only; a test that gives its probes other tags needs its own
    // counter.
    int Pings() const {
        int n = 0;
        for (auto& j : Probe::Journal()) n += j == "p:Ping";
        return n;
    }
};

TEST_F(InvokeTest, DelayedAndRepeatingCallsByName) {
    Probe* p = MakeProbe();
    p->Invoke("Ping", 0.5f);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    // 0.5 s is 30 frames of 1/60 s, so the call is still pending after 29 and runs in the next
    // one.
    Frames(29);
    EXPECT_EQ(Pings(), 0);
    Frames(1);
    EXPECT_EQ(Pings(), 1);
    EXPECT_FALSE(p->IsInvoking("Ping"));

    p->InvokeRepeating("Ping", 0.f, 0.25f);
    Frames(60);
    // The count includes the earlier ping. One second at 0.25 s adds about four or five, and the
    // bounds leave room for rounding at both ends.
    EXPECT_GE(Pings(), 4);
    EXPECT_LE(Pings(), 6);
    p->CancelInvoke("Ping");
    int n = Pings();
    Frames(60);
    EXPECT_EQ(Pings(), n);
}

TEST_F(InvokeTest, UnknownOperationIsAnErrorAndSchedulesNothing) {
    Probe* p = MakeProbe();
    p->Invoke("Hidee", 0.1f);
    // The name is looked up when Invoke is called, so the error is there before a frame has run.
    EXPECT_TRUE(Logged("Invoke: Probe has no operation 'Hidee'"));
    EXPECT_FALSE(p->IsInvoking());
}

TEST_F(InvokeTest, CallsEndWithTheComponentButNotWithDeactivation) {
    Probe* p = MakeProbe();
    p->Invoke("Ping", 0.1f);
    p->gameObject()->SetActive(false);
    Frames(10);
    EXPECT_EQ(Pings(), 1);
    p->gameObject()->SetActive(true);
    p->Invoke("Ping", 0.1f);
    // Destroyed before the 0.1 s are up, so the second call is dropped and the count stays at 1.
    Destroy(p->gameObject());
    Frames(10);
    EXPECT_EQ(Pings(), 1);
    EXPECT_EQ(Engine::Instance().invokes().Count(), 0u);
}

TEST_F(InvokeTest, EachComponentKeepsItsOwnCallsWhileOthersEnd) {
    Probe* a = MakeProbe();
    Probe* b = MakeProbe();
    Probe* c = MakeProbe();
    a->tag = "a";
    b->tag = "b";
    c->tag = "c";
    auto pings = [](const std::string& tag) {
        int n = 0;
        for (auto& j : Probe::Journal()) n += j == tag + ":Ping";
        return n;
    };
    a->Invoke("Ping", 0.1f);  // done after 6 frames; the calls behind it move up
    b->InvokeRepeating("Ping", 0.2f, 0.2f);
    c->Invoke("Ping", 1.f);
    // Seven frames are about 0.117 s: past a's 0.1 s but short of b's 0.2 s and c's 1 s.
    Frames(7);
    EXPECT_EQ(pings("a"), 1);
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking("Ping"));
    EXPECT_TRUE(c->IsInvoking("Ping"));
    a->Invoke("Ping", 0.5f);
    b->CancelInvoke("Ping");
    EXPECT_FALSE(b->IsInvoking());
    EXPECT_TRUE(a->IsInvoking());
    EXPECT_TRUE(c->IsInvoking());
    // a's second call is due after 0.5 s, but the object goes at the end of the next frame and
    // takes the call with it.
    Destroy(a->gameObject());
    // Brings the total to 67 frames, about 1.12 s, which is past c's due time.
    Frames(60);
    EXPECT_EQ(pings("a"), 1);
    EXPECT_EQ(pings("b"), 0);
    EXPECT_EQ(pings("c"), 1);
    EXPECT_EQ(Engine::Instance().invokes().Count(), 0u);
}

TEST_F(InvokeTest, TasksFromOtherThreadsRunInPostingOrderOnTheMainThread) {
    std::vector<int> order;
    std::thread::id mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            Engine::Instance().tasks().Post([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
    });
    // Joining first puts all 100 tasks in the queue before the frame. It also means that order and
    // allOnMain need no lock, as the tasks touch them later, on the main thread.
    worker.join();
    EXPECT_TRUE(order.empty());
    Frames(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST_F(InvokeTest, EventsRaiseOnlyToSubscribers) {
    Event<int> e;
    int sum = 0;
    e.Raise(5);
    int id = e.Subscribe([&](int v) { sum += v; });
    // No id is kept here, so this subscriber stays: the second raise adds 10 to 11 and gives 21.
    e += [&](int v) { sum += 10 * v; };
    e.Raise(1);
    EXPECT_EQ(sum, 11);
    e.Unsubscribe(id);
    e.Raise(1);
    EXPECT_EQ(sum, 21);
}

}  // namespace
}  // namespace wl::test
