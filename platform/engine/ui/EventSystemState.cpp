/*
 * Turns a frame's touches, scroll and keys into calls on interface handlers. Process drives it:
 * each touch is cast against the scene, updates hover, then goes to Press, Drag or Release by its
 * phase, and afterwards scroll goes to the object under the mouse and keys go to the selected one.
 * What a press decides (its handler, its drag target, whether it may still click) is kept per
 * finger in pointers_ until the release, while selection and the last click are shared by all
 * fingers.
 */
#include "platform/engine/ui/EventSystemState.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/Time.h"
#include "platform/engine/input/InputState.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace wl {

namespace {

// Longest gap between a click and the next press that still raises the click count.
constexpr double kDoubleClickSeconds = 0.3;

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (; go; go = go->parent()) out.push_back(go);
    return out;
}

// Exit for the old hover chain and enter for the new, each up to their shared ancestor.
void EnterExit(PointerEventData& d, GameObject* now) {
    // Moving between two buttons of one panel sends exit to the first and enter to the second, and
    // the panel hears nothing. Both chains run from the object upwards, so children are told
    // before their parents.
    GameObject* old = d.pointerEnter.Get();
    if (old == now) return;
    auto oldChain = Chain(old), newChain = Chain(now);
    auto shared = [](const std::vector<GameObject*>& in, GameObject* g) {
        return std::find(in.begin(), in.end(), g) != in.end();
    };
    // Set before the handlers run, so they already see the new object in the event data.
    d.pointerEnter = now;
    for (GameObject* g : oldChain)
        if (!shared(newChain, g))
            ExecuteEvents::Execute<IPointerExitHandler>(g, d, &IPointerExitHandler::OnPointerExit);
    for (GameObject* g : newChain)
        if (!shared(oldChain, g))
            ExecuteEvents::Execute<IPointerEnterHandler>(g, d,
                                                         &IPointerEnterHandler::OnPointerEnter);
}

}  // namespace

GameObject* EventSystemState::RaycastUI(const Scene* scene, Vector2 screenPos) {
    auto hits = GraphicRaycaster::Raycast(scene, screenPos);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

void EventSystemState::Press(PointerEventData& d, GameObject* hit) {
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    // Reset before OnInitializePotentialDrag is sent below, so that handler can turn the threshold
    // off for this press.
    d.useDragThreshold = true;
    d.rawPointerPress = hit;

    // The selection changes before OnPointerDown is sent. A press where no select handler is found
    // clears it.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != selected_.Get()) SetSelectedGameObject(selectable);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, d, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still becomes the pressed one, otherwise
    // Release would not click it.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    double now = Time::time();
    // The gap runs from the release that made the last click to this press, on the same object. A
    // click at 1.0 s and a press at 1.2 s give a count of 2; a press at 1.4 s starts again at 1.
    bool repeat = press && lastClicked_ == press && now - lastClickTime_ < kDoubleClickSeconds;
    d.clickCount = repeat ? lastClickCount_ + 1 : 1;
    d.pointerPress = press;

    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystemState::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || (d.delta.x == 0 && d.delta.y == 0)) return;
    if (!d.dragging) {
        // Measured from the press position, not from the last frame, so slow movement adds up.
        // With a threshold of 10, a distance of 9 waits and 10 begins the drag.
        float moved = (d.position - d.pressPosition).Magnitude();
        if (d.useDragThreshold && moved < threshold_) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        // A press that became a drag no longer clicks, even when one object handles both and keeps
        // its pointerPress.
        d.eligibleForClick = false;
        // The press handler loses the pointer to a different drag handler.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // Read again, because OnBeginDrag receives the event data and may have changed the drag
    // target.
    if (GameObject* still = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, d, &IDragHandler::OnDrag);
}

void EventSystemState::Release(PointerEventData& d, GameObject* hit, bool canceled) {
    if (GameObject* press = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
        // A click needs the release to lead to the same handler as the press, so sliding off a
        // button before letting go cancels it.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        if (!canceled && d.eligibleForClick && d.pointerPress.Get() == clickHandler &&
            clickHandler) {
            // Recorded before OnPointerClick, so the next press can count on from this click
            // whatever the handler does.
            lastClicked_ = clickHandler;
            lastClickTime_ = Time::time();
            lastClickCount_ = d.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, d,
                                                         &IPointerClickHandler::OnPointerClick);
        }
    }
    // A drop is sent before the end of the drag, while the drag target is still set. A canceled
    // touch gets neither click nor drop, but its pointer-up and end-drag calls still go out.
    if (d.dragging && !canceled)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, d, &IDropHandler::OnDrop);
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystemState::ProcessTouch(const Touch& t, const Scene* scene) {
    PointerEventData& d = pointers_[t.fingerId];
    // A finger id can be used again, so a new touch starts from fresh data.
    if (t.phase == TouchPhase::Began) d = PointerEventData{};
    d.Reset();
    d.pointerId = t.fingerId;
    // The delta needs the old position, so it is taken before the position is overwritten. A new
    // touch has none and reports zero.
    d.delta = t.phase == TouchPhase::Began ? Vector2{} : t.position - d.position;
    d.position = t.position;
    GameObject* hit = RaycastUI(scene, t.position);
    d.pointerCurrentRaycast = hit;
    EnterExit(d, hit);
    switch (t.phase) {
        case TouchPhase::Began: Press(d, hit); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Drag(d); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The last movement still reaches the drag before it ends.
            Drag(d);
            Release(d, hit, t.phase == TouchPhase::Canceled);
            // A lifted finger hovers over nothing, so the whole chain gets its exit.
            EnterExit(d, nullptr);
            break;
    }
}

template <class H>
void EventSystemState::ToSelected(void (H::*fn)(PointerEventData&), MoveDirection dir) {
    // The selection is read anew for each call, so a handler that changes it redirects the later
    // keys of the same frame.
    GameObject* sel = selected_.Get();
    if (!sel) return;
    selectionData_.Reset();
    selectionData_.moveDir = dir;
    ExecuteEvents::Execute<H>(sel, selectionData_, fn);
}

void EventSystemState::Process(const InputState& input, const Scene* scene) {
    for (const Touch& t : input.touches()) ProcessTouch(t, scene);
    // Ended pointers go only after their handlers ran, which could therefore still look them up.
    // Those whose finger is missing from the touches go too.
    std::erase_if(pointers_, [&input](const auto& kv) {
        for (const Touch& t : input.touches())
            if (t.fingerId == kv.first)
                return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return true;
    });

    Vector2 scroll = input.scroll();
    if (scroll.x != 0 || scroll.y != 0) {
        // Scrolling uses event data of its own and leaves the fingers' press and drag state
        // untouched.
        PointerEventData d;
        d.pointerId = -1;
        d.position = input.mousePosition();
        d.scrollDelta = scroll;
        GameObject* hit = RaycastUI(scene, d.position);
        d.pointerCurrentRaycast = hit;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, d, &IScrollHandler::OnScroll);
    }

    ToSelected(&IUpdateSelectedHandler::OnUpdateSelected);
    if (input.GetKeyDown(KeyCode::Return)) ToSelected(&ISubmitHandler::OnSubmit);
    if (input.GetKeyDown(KeyCode::Escape)) ToSelected(&ICancelHandler::OnCancel);
    const std::pair<KeyCode, MoveDirection> moves[] = {{KeyCode::LeftArrow, MoveDirection::Left},
                                                       {KeyCode::RightArrow, MoveDirection::Right},
                                                       {KeyCode::UpArrow, MoveDirection::Up},
                                                       {KeyCode::DownArrow, MoveDirection::Down}};
    for (auto [key, dir] : moves)
        if (input.GetKeyDown(key)) ToSelected(&IMoveHandler::OnMove, dir);
}

void EventSystemState::SetSelectedGameObject(GameObject* go) {
    // A select or deselect handler that selects again must not recurse.
    if (selecting_ || selected_.Get() == go) return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // Stored before OnDeselect, so the old object's handler already finds the new selection.
    selected_ = go;
    selectionData_.Reset();
    selectionData_.selectedObject = go;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old, selectionData_,
                                                 &IDeselectHandler::OnDeselect);
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, selectionData_, &ISelectHandler::OnSelect);
    selecting_ = false;
}

const PointerEventData* EventSystemState::PointerData(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

}  // namespace wl
