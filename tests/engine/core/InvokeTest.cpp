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
    Frames(29);
    EXPECT_EQ(Pings(), 0);
    Frames(1);
    EXPECT_EQ(Pings(), 1);
    EXPECT_FALSE(p->IsInvoking("Ping"));

    p->InvokeRepeating("Ping", 0.f, 0.25f);
    Frames(60);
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
    Destroy(p->gameObject());
    Frames(10);
    EXPECT_EQ(Pings(), 1);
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
    e += [&](int v) { sum += 10 * v; };
    e.Raise(1);
    EXPECT_EQ(sum, 11);
    e.Unsubscribe(id);
    e.Raise(1);
    EXPECT_EQ(sum, 21);
}

}  // namespace
}  // namespace wl::test
