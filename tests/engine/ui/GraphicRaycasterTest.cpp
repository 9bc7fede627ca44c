/*
 * Checks which object a pointer position hits when canvases, siblings and children overlap. Build
 * sets up the shared tree, a case then changes one or more objects, and EventSystem is asked for
 * the topmost hit or for the ordered list of hits. The last test goes through Input instead: it
 * sets fingers, runs frames and asks whether a given pointer is over an object. The object
 * pointers in the fixture are valid for the current scene, so a reset has to be followed by a new
 * Build.
 */
#include <functional>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

// Two overlapping canvases; every picture covers the point (50, 50).
//   Back (order 0): Panel[Image] > Icon[Image], then Label[Image]
//   Front (order 0, later root): Cover[Image]
class GraphicRaycasterTest : public UiTest {
public:  // the case table edits the objects
    // Creation order is part of the setup: Label comes after Panel among the siblings and Front
    // after Back among the roots, and the expected hits rest on that.
    void Build() {
        back = AddCanvas("Back");
        panel = AddPicture(back, "Panel");
        icon = AddPicture(panel, "Icon");
        label = AddPicture(back, "Label");
        front = AddCanvas("Front");
        cover = AddPicture(front, "Cover");
    }
    // With the same 100 x 100 rect at the parent's corner, the pictures cover one another
    // completely, so stacking alone decides the hit.
    static GameObject* AddPicture(GameObject* parent, const std::string& name) {
        GameObject* go = AddRect(parent, name, {0, 0, 100, 100});
        go->AddComponent<Image>();
        return go;
    }
    // A miss becomes "(none)", which lets the tables expect a miss the same way as a name.
    std::string HitName(Vector2 p = {50, 50}) {
        GameObject* hit = EventSystem::RaycastUI(p);
        return hit ? hit->name : "(none)";
    }
    GameObject *back = nullptr, *panel = nullptr, *icon = nullptr, *label = nullptr;
    GameObject *front = nullptr, *cover = nullptr;
};

// The change runs on a freshly built tree, just before the ray is cast.
struct HitCase {
    const char* name;
    std::function<void(GraphicRaycasterTest&)> change;
    const char* expected;
};

TEST_F(GraphicRaycasterTest, TopmostHitAcrossCanvasesAndHierarchy) {
    using T = GraphicRaycasterTest;
    // Takes a picture out of hit testing but leaves its object active and its children hittable,
    // so cases can peel off the upper layers one by one.
    auto off = [](GameObject* go) { go->GetComponent<Image>()->raycastTarget = false; };
    const HitCase cases[] = {
        {"later canvas of equal order on top", [](T&) {}, "Cover"},
        {"higher sorting order wins over hierarchy",
         [](T& t) { t.back->GetComponent<Canvas>()->sortingOrder = 1; }, "Label"},
        {"later sibling above earlier one and its child", [off](T& t) { off(t.cover); }, "Label"},
        {"child above its parent", [off](T& t) { off(t.cover), off(t.label); }, "Icon"},
        {"inactive object is not hit",
         [off](T& t) { off(t.cover), off(t.label), t.icon->SetActive(false); }, "Panel"},
        {"disabled graphic is not hit",
         [](T& t) { t.cover->GetComponent<Image>()->set_enabled(false); }, "Label"},
        {"disabled canvas hides its subtree",
         [](T& t) { t.front->GetComponent<Canvas>()->set_enabled(false); }, "Label"},
        {"group not blocking lets the pointer through",
         [](T& t) { t.front->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Label"},
        {"group on a parent covers its children",
         [off](T& t) {
             // With Cover and Label out of the way, Panel and Icon are left under the point. The
             // group on Panel applies to both, so nothing is hit.
             off(t.cover), off(t.label);
             t.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "(none)"},
        {"a group ignoring its parents blocks again",
         [off](T& t) {
             off(t.cover), off(t.label);
             t.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             // The new group on Icon keeps its own blocksRaycasts setting and cuts off the one on
             // Panel, so Icon can be hit again.
             t.icon->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         "Icon"},
        {"a disabled group has no effect",
         [](T& t) { t.front->AddComponent<CanvasGroup>()->blocksRaycasts = false,
                    t.front->GetComponent<CanvasGroup>()->set_enabled(false); },
         "Cover"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case changed. The scene has to be activated and stored again
        // before Build adds objects to it.
        Engine::Instance().Reset();
        scene = Engine::Instance().scenes().Activate("T", nlohmann::json::array());
        Build();
        c.change(*this);
        EXPECT_EQ(HitName(), c.expected);
    }
}

TEST_F(GraphicRaycasterTest, AllHitsComeTopmostFirst) {
    Build();
    std::vector<std::string> names;
    // Front's picture comes before those of Back; within Back the later sibling leads, and the
    // child Icon comes before its parent Panel.
    for (GameObject* go : EventSystem::RaycastAll({50, 50})) names.push_back(go->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Cover", "Label", "Icon", "Panel"}));
}

TEST_F(GraphicRaycasterTest, PointsOutsideEveryRectOrCanvasMiss) {
    Build();
    // The pictures end at x = 100, so this point is beside them.
    EXPECT_EQ(HitName({150, 50}), "(none)");
    // A picture that is not under any canvas is never hit.
    auto loose = std::make_unique<GameObject>("Loose", true);
    // The point tested below lies outside the canvas pictures, so a hit there could come from
    // Loose alone.
    loose->AddComponent<Image>();
    scene->AddRoot(std::move(loose));
    EXPECT_EQ(HitName({400, 300}), "(none)");
    // A null canvas is accepted and gives an empty list.
    EXPECT_TRUE(GraphicRaycaster::Raycast(nullptr, {50, 50}).empty());
}

TEST_F(GraphicRaycasterTest, PointerOverControlByFingerAndPrimaryPointer) {
    Build();
    // The ids 2 and 5 leave gaps, so a lookup by position in a list instead of by finger id would
    // fail.
    Input::SetFinger(2, {50, 50}, true);
    Input::SetFinger(5, {300, 300}, true);
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(2));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(5));
    // Finger 7 was never set, and an unknown id counts as not over anything.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());  // the first finger is the mouse
    Input::SetFinger(2, {50, 50}, false);
    Input::SetFinger(5, {300, 300}, false);
    Frames(2);
    // Finger 0 is placed on an empty spot without pressing, after the other two have been
    // released, and the query without an id then finds nothing under the pointer.
    Input::SetFinger(0, {500, 500}, false);
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
}  // namespace wl::test
