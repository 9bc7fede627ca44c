/*
 * Builds small interface scenes for tests and drives them with simulated fingers. The fixture
 * registers the classes and fixes the screen size, then a test adds a canvas, puts rectangles
 * under it and sends touches. Each touch helper changes the input first and then plays a frame, so
 * that frame already sees the change.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/UiClasses.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {

// A child whose rectangle is r in its parent's space (anchored bottom-left).
inline GameObject* AddRectChild(GameObject* parent, const std::string& name, Rect r) {
    auto go = std::make_unique<GameObject>(name, true);
    // The cast relies on the object having been made with true as its second argument, as above.
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Anchors and pivot all sit in the parent's bottom-left corner, so the position is the
    // rectangle's own corner and sizeDelta its full size: {300, 500, 200, 60} spans x 300 to 500
    // and y 500 to 560.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return parent->AddChild(std::move(go));
}

// The engine test on an 800x600 screen, with the interface classes registered.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Transform::Register(Registry::Instance());
        RectTransform::Register(Registry::Instance());
        UiClasses::Register(Registry::Instance());
        Screen::SetSize(800, 600);
    }

    GameObject* AddCanvas(const std::string& name, int sortingOrder = 0) {
        auto go = std::make_unique<GameObject>(name, true);
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        // The scene takes ownership; the returned pointer is only for access.
        return scene->AddRoot(std::move(go));
    }
    static GameObject* AddRect(GameObject* parent, const std::string& name, Rect r) {
        return AddRectChild(parent, name, r);
    }
    // Valid only for objects that carry a RectTransform, since the cast is unchecked.
    static RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    // One frame with a finger change fed before it.
    void Down(int id, Vector2 p) { Input::SetFinger(id, p, true), Frames(1); }
    void Move(int id, Vector2 p) { Input::SetFinger(id, p, true), Frames(1); }
    void Up(int id, Vector2 p) { Input::SetFinger(id, p, false), Frames(1); }
    // Plays three frames: press, release and one more after the release.
    void Tap(Vector2 p) { Down(0, p), Up(0, p), Frames(1); }
};

}  // namespace wl::test
