#pragma once
#include <map>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/PointerEventData.h"

namespace wl {

class GameObject;
class InputState;
class Scene;
struct Touch;

// One engine's interface event state: the pointers that are down, the selection and the last
// click. Process turns the frame's touches into pointer events on the scene's interface
// objects: for each finger it ray casts the canvases, then sends down/up/click, drag (after a
// threshold) and enter/exit to the first object from the hit upwards that handles each. A click
// needs the release over the pressed handler and no drag begun on the way. The selected object
// hears update-selected every frame and submit, cancel and move from the keys.
class EventSystemState {
public:
    // The per-frame step, after input.
    void Process(const InputState& input, const Scene* scene);
    // Forgets pointers and the selection.
    void Reset() { *this = EventSystemState{}; }

    // Topmost graphic hit at a screen point, or null.
    static GameObject* RaycastUI(const Scene* scene, Vector2 screenPos);

    GameObject* selected() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    // The finger's event data while it is down, else null.
    const PointerEventData* PointerData(int fingerId) const;
    float pixelDragThreshold() const { return threshold_; }
    void SetPixelDragThreshold(float pixels) { threshold_ = pixels < 0 ? 0 : pixels; }

private:
    void ProcessTouch(const Touch& t, const Scene* scene);
    void Press(PointerEventData& d, GameObject* hit);
    void Drag(PointerEventData& d);
    void Release(PointerEventData& d, GameObject* hit, bool canceled);
    template <class H>
    void ToSelected(void (H::*fn)(PointerEventData&), MoveDirection dir = MoveDirection::None);

    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
    Handle<GameObject> lastClicked_;
    double lastClickTime_ = -1;
    int lastClickCount_ = 0;
    PointerEventData selectionData_;
    bool selecting_ = false;
    float threshold_ = 10;
};

}  // namespace wl
