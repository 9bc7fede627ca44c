#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/core/Time.h"

namespace wl {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

struct State {
    std::map<int, PointerEventData> pointers;
    Handle<GameObject> selected;
    Handle<GameObject> lastClicked;
    double lastClickTime = -1;
    int lastClickCount = 0;
    PointerEventData selectionData;
    bool selecting = false;
    float threshold = 10;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (; go; go = go->parent()) out.push_back(go);
    return out;
}

// Exit for the old hover chain and enter for the new, each up to their shared ancestor.
void EnterExit(PointerEventData& d, GameObject* now) {
    GameObject* old = d.pointerEnter.Get();
    if (old == now) return;
    auto oldChain = Chain(old), newChain = Chain(now);
    auto shared = [](const std::vector<GameObject*>& in, GameObject* g) {
        return std::find(in.begin(), in.end(), g) != in.end();
    };
    d.pointerEnter = now;
    for (GameObject* g : oldChain)
        if (!shared(newChain, g)) ExecuteEvents::Execute<IPointerExitHandler>(g, d, &IPointerExitHandler::OnPointerExit);
    for (GameObject* g : newChain)
        if (!shared(oldChain, g)) ExecuteEvents::Execute<IPointerEnterHandler>(g, d, &IPointerEnterHandler::OnPointerEnter);
}

void Press(PointerEventData& d, GameObject* hit) {
    State& s = S();
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.rawPointerPress = hit;

    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != s.selected.Get()) EventSystem::SetSelectedGameObject(selectable);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, d, &IPointerDownHandler::OnPointerDown);
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    double now = Time::time();
    bool repeat = press && s.lastClicked == press && now - s.lastClickTime < kDoubleClickSeconds;
    d.clickCount = repeat ? s.lastClickCount + 1 : 1;
    d.pointerPress = press;

    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || (d.delta.x == 0 && d.delta.y == 0)) return;
    if (!d.dragging) {
        float moved = (d.position - d.pressPosition).Magnitude();
        if (d.useDragThreshold && moved < S().threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        d.eligibleForClick = false;
        // The press handler loses the pointer to a different drag handler.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    if (GameObject* still = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, d, &IDragHandler::OnDrag);
}

void Release(PointerEventData& d, GameObject* hit, bool canceled) {
    State& s = S();
    if (GameObject* press = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        if (!canceled && d.eligibleForClick && d.pointerPress.Get() == clickHandler &&
            clickHandler) {
            s.lastClicked = clickHandler;
            s.lastClickTime = Time::time();
            s.lastClickCount = d.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, d,
                                                         &IPointerClickHandler::OnPointerClick);
        }
    }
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

void ProcessTouch(const Touch& t) {
    PointerEventData& d = S().pointers[t.fingerId];
    if (t.phase == TouchPhase::Began) d = PointerEventData{};
    d.Reset();
    d.pointerId = t.fingerId;
    d.delta = t.phase == TouchPhase::Began ? Vector2{} : t.position - d.position;
    d.position = t.position;
    GameObject* hit = EventSystem::RaycastUI(t.position);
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
            EnterExit(d, nullptr);
            break;
    }
}

template <class H>
void ToSelected(void (H::*fn)(PointerEventData&), MoveDirection dir = MoveDirection::None) {
    State& s = S();
    GameObject* sel = s.selected.Get();
    if (!sel) return;
    s.selectionData.Reset();
    s.selectionData.moveDir = dir;
    ExecuteEvents::Execute<H>(sel, s.selectionData, fn);
}

}  // namespace

void EventSystem::Process() {
    State& s = S();
    for (const Touch& t : Input::touches()) ProcessTouch(t);
    std::erase_if(s.pointers, [](const auto& kv) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == kv.first)
                return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return true;
    });

    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        PointerEventData d;
        d.pointerId = -1;
        d.position = Input::mousePosition();
        d.scrollDelta = scroll;
        GameObject* hit = RaycastUI(d.position);
        d.pointerCurrentRaycast = hit;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, d, &IScrollHandler::OnScroll);
    }

    ToSelected(&IUpdateSelectedHandler::OnUpdateSelected);
    if (Input::GetKeyDown(KeyCode::Return)) ToSelected(&ISubmitHandler::OnSubmit);
    if (Input::GetKeyDown(KeyCode::Escape)) ToSelected(&ICancelHandler::OnCancel);
    const std::pair<KeyCode, MoveDirection> moves[] = {{KeyCode::LeftArrow, MoveDirection::Left},
                                                       {KeyCode::RightArrow, MoveDirection::Right},
                                                       {KeyCode::UpArrow, MoveDirection::Up},
                                                       {KeyCode::DownArrow, MoveDirection::Down}};
    for (auto [key, dir] : moves)
        if (Input::GetKeyDown(key)) ToSelected(&IMoveHandler::OnMove, dir);
}

GameObject* EventSystem::RaycastUI(Vector2 screenPos) {
    auto hits = GraphicRaycaster::Raycast(Engine::Instance().scene(), screenPos);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPos) {
    std::vector<GameObject*> out;
    for (Graphic* g : GraphicRaycaster::Raycast(Engine::Instance().scene(), screenPos))
        out.push_back(g->gameObject());
    return out;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    if (fingerId < 0) return RaycastUI(Input::mousePosition()) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return RaycastUI(t.position) != nullptr;
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    State& s = S();
    // A select or deselect handler that selects again must not recurse.
    if (s.selecting || s.selected.Get() == go) return;
    s.selecting = true;
    GameObject* old = s.selected.Get();
    s.selected = go;
    s.selectionData.Reset();
    s.selectionData.selectedObject = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, s.selectionData, &IDeselectHandler::OnDeselect);
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, s.selectionData, &ISelectHandler::OnSelect);
    s.selecting = false;
}

const PointerEventData* EventSystem::PointerData(int fingerId) {
    auto it = S().pointers.find(fingerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

float EventSystem::pixelDragThreshold() { return S().threshold; }
void EventSystem::SetPixelDragThreshold(float pixels) { S().threshold = pixels < 0 ? 0 : pixels; }

void EventSystem::Install() {
    Input::Install();
    if (S().installed) return;
    S().installed = true;
    Engine::Instance().AddSystem(FramePhase::Input, [] { EventSystem::Process(); });
}

void EventSystem::Reset() {
    bool installed = S().installed;
    S() = State{};
    S().installed = installed;
}

}  // namespace wl
