/*
 * Checks the order of lifecycle hooks as objects are added, switched on and off, paused and
 * destroyed, and how a scene finds objects by path. Probe writes its one-off hooks to the journal,
 * which the tests compare whole or by its last entry. Awake, OnEnable and OnDisable follow a
 * change at once, while Start and destruction wait for a frame.
 */
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

using J = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, ActiveObjectAwakesEnablesThenStartsBeforeFirstUpdate) {
    auto go = std::make_unique<GameObject>("A");
    auto* p = go->AddComponent<Probe>();
    scene->AddRoot(std::move(go));
    EXPECT_EQ(Probe::Journal(), (J{"p:Awake", "p:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Probe::Journal(), (J{"p:Awake", "p:OnEnable", "p:Start"}));
    // Start and the first Update fall in the same frame; updates are counted in a member and leave
    // no journal entry.
    EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationToAwake) {
    auto go = std::make_unique<GameObject>("A");
    // Switched off before it joins the scene; otherwise AddRoot would wake the probe at once.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    GameObject* raw = scene->AddRoot(std::move(go));
    Frames(2);
    EXPECT_TRUE(Probe::Journal().empty());
    EXPECT_EQ(p->updates, 0);
    raw->SetActive(true);
    Frames(1);
    EXPECT_EQ(Probe::Journal(), (J{"p:Awake", "p:OnEnable", "p:Start"}));
    raw->SetActive(false);
    EXPECT_EQ(Probe::Journal().back(), "p:OnDisable");
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlag) {
    auto parent = std::make_unique<GameObject>("P");
    auto child = std::make_unique<GameObject>("C");
    child->AddComponent<Probe>()->tag = "c";
    // AddChild takes ownership and returns the plain pointer, which stays usable while the parent
    // lives.
    GameObject* c = parent->AddChild(std::move(child));
    GameObject* p = scene->AddRoot(std::move(parent));
    p->SetActive(false);
    // The child's own flag is untouched, and that is why switching the parent back on is enough to
    // enable the child again.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(Probe::Journal().back(), "c:OnDisable");
    p->SetActive(true);
    EXPECT_EQ(Probe::Journal().back(), "c:OnEnable");
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameAndEmptiesHandles) {
    auto go = std::make_unique<GameObject>("A");
    auto* p = go->AddComponent<Probe>();
    GameObject* raw = scene->AddRoot(std::move(go));
    // Handles do not keep their object alive: both empty when it goes, the component's along with
    // the object's.
    Handle<GameObject> hObj(raw);
    Handle<Probe> hComp(p);
    Destroy(raw);
    EXPECT_TRUE(hObj);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(hObj);
    EXPECT_FALSE(hComp);
    // Start is in the list because the object still lives through the frame in which it is
    // destroyed. OnDisable comes before OnDestroy.
    EXPECT_EQ(Probe::Journal(),
              (J{"p:Awake", "p:OnEnable", "p:Start", "p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(scene->Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto go = std::make_unique<GameObject>("A");
    auto* p = go->AddComponent<Probe>();
    GameObject* raw = scene->AddRoot(std::move(go));
    Handle<Probe> h(p);
    // Given a component instead of an object, Destroy removes just that component, again at the
    // end of the frame.
    Destroy(p);
    Frames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(raw->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(scene->Find("A"), raw);
}

TEST_F(LifecycleTest, PauseReachesEnabledComponents) {
    auto go = std::make_unique<GameObject>("A");
    go->AddComponent<Probe>();
    scene->AddRoot(std::move(go));
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    // No frame has run, so there is no Start here: an enabled component can be paused before it
    // has started.
    EXPECT_EQ(Probe::Journal(), (J{"p:Awake", "p:OnEnable", "p:Pause", "p:Resume"}));
}

TEST_F(LifecycleTest, FindByPathAndByName) {
    auto a = std::make_unique<GameObject>("A");
    auto b = std::make_unique<GameObject>("B");
    b->AddChild(std::make_unique<GameObject>("X"));
    a->AddChild(std::move(b));
    auto other = std::make_unique<GameObject>("X");
    // Two objects are called X, so the pointer is kept to tell which of them a search returned.
    GameObject* rootX = other.get();
    scene->AddRoot(std::move(a));
    scene->AddRoot(std::move(other));
    ASSERT_NE(scene->Find("A/B/X"), nullptr);
    EXPECT_EQ(scene->Find("A/B/X")->Path(), "A/B/X");
    // A path need not begin at a root: B lies under A and is still found.
    EXPECT_EQ(scene->Find("B/X")->Path(), "A/B/X");
    EXPECT_EQ(scene->Find("X")->Path(), "A/B/X");  // depth first, first root first
    scene->Find("A")->SetActive(false);
    // With true the search passes over the X below the inactive A, although that X was not
    // switched off itself, and reaches the root one.
    EXPECT_EQ(scene->Find("X", true), rootX);
    EXPECT_EQ(scene->Find("A/Nope"), nullptr);
}

}  // namespace
}  // namespace wl::test
