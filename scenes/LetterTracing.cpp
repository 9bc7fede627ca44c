/*
 * Lays a letter out as dots over the screen and follows the fingers until all dots are lit.
 * OnEnable resets the progress and calls Build, which places the dots in pixels; Update passes
 * each finger's movement to Trace, and Finish hands control back to the story script. points_,
 * traced_ and dots_ share one index, so their lengths have to agree. A change of screen size
 * rebuilds the overlay but keeps traced_, so the child's progress stays.
 */
#include "scenes/LetterTracing.h"

#include <algorithm>
#include <string>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BaseScript.h"
#include "scenes/LetterStrokes.h"
#include "shell/SettingsKeys.h"

namespace wl {

GameObject* LetterTracing::AddRect(GameObject* parent, const std::string& name, Vector2 centre,
                                   Vector2 size) {
    auto go = std::make_unique<GameObject>(name, true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // With both anchors on the parent's (0, 0) corner, anchoredPosition counts from that corner,
    // as the pixel positions in points_ do.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return parent->AddChild(std::move(go));
}

float LetterTracing::SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // t is where p projects onto the segment, and the clamp keeps it between the ends: for p (5,
    // 3) and a segment from (0, 0) to (4, 0), t is 1.25, becomes 1, and the distance is measured
    // to (4, 0). A finger that has not moved gives a zero-length segment, so t is 0 and no
    // division takes place.
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.f, 1.f);
    return (p - (a + ab * t)).Magnitude();
}

void LetterTracing::OnEnable() {
    // The game reads the letter when it loads; an index out of range shows A.
    letter = SettingsKeys::Read(SettingsKeys::ALPHABET_INDEX_KEY);
    if (letter < 0 || letter >= LetterStrokes::kLetters) letter = 0;
    // Emptied before Build, whose resize then starts each dot of the new letter as not lit.
    traced_.clear();
    last_.clear();
    Build();
    Log::Info("LetterTracing: {0}", std::string(1, static_cast<char>('A' + letter)));
}

void LetterTracing::OnDisable() {
    if (GameObject* go = overlay_.Get()) Destroy(go);
    overlay_.Reset();
    dots_.clear();
}

void LetterTracing::Build() {
    if (GameObject* old = overlay_.Get()) Destroy(old);
    const int w = Screen::width(), h = Screen::height();
    builtWidth_ = w;
    builtHeight_ = h;
    // On a 1920 by 1080 screen side is 648, the box starts at (636, 216) and reach_ is about 78
    // pixels.
    const float side = kBoxShare * static_cast<float>(std::min(w, h));
    const Vector2 origin{(static_cast<float>(w) - side) / 2, (static_cast<float>(h) - side) / 2};
    reach_ = kReach * side;

    auto canvasObject = std::make_unique<GameObject>("LetterTracing Canvas", true);
    auto* rt = static_cast<RectTransform*>(canvasObject->transform());
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    canvasObject->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    GameObject* canvas = gameObject()->AddChild(std::move(canvasObject));
    overlay_ = canvas;

    const Vector2 screen{static_cast<float>(w), static_cast<float>(h)};
    AddRect(canvas, "Shade", screen * 0.5f, screen)->AddComponent<Image>()->color = {0, 0, 0,
                                                                                     0.35f};
    auto* label = AddRect(canvas, "Letter", {screen.x / 2, origin.y + side + side * 0.2f},
                          {side, side * 0.3f})
                      ->AddComponent<Text>();
    label->text = std::string(1, static_cast<char>('A' + letter));
    label->fontSize = static_cast<int>(side * 0.2f);
    label->alignment = TextAnchor::MiddleCenter;

    points_.clear();
    dots_.clear();
    const float dot = side * 0.08f;
    for (Vector2 p : LetterStrokes::Checkpoints(letter, kSpacing)) {
        points_.push_back(origin + p * side);
        auto* image = AddRect(canvas, "Dot", points_.back(), {dot, dot})->AddComponent<Image>();
        dots_.emplace_back(image);
    }
    // resize keeps the flags already there. A rebuild for the same letter yields the same number
    // of dots in the same order, so each flag still belongs to its dot.
    traced_.resize(points_.size(), false);
    for (size_t i = 0; i < dots_.size(); ++i) dots_[i]->color = traced_[i] ? kTraced : kPending;
}

void LetterTracing::Update() {
    if (Screen::width() != builtWidth_ || Screen::height() != builtHeight_) Build();
    for (const Touch& t : Input::touches()) {
        auto it = last_.find(t.fingerId);
        // A finger that has just gone down, or has no stored position, starts from where it is;
        // otherwise a reused finger id would draw a line from its old place.
        const Vector2 from =
            t.phase == TouchPhase::Began || it == last_.end() ? t.position : it->second;
        // Comes before the phase check, so the last movement of a lifted finger still lights dots.
        Trace(from, t.position);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            last_.erase(t.fingerId);
        else
            last_[t.fingerId] = t.position;
    }
    // The test for empty is needed because std::all_of is true over no elements, which would
    // finish a letter without dots.
    if (!traced_.empty() && std::all_of(traced_.begin(), traced_.end(), [](bool b) { return b; }))
        Finish();
}

// The finger's path this frame: every dot near the segment lights, so a quick stroke
// misses none.
void LetterTracing::Trace(Vector2 from, Vector2 to) {
    for (size_t i = 0; i < points_.size(); ++i) {
        if (traced_[i] || SegmentDistance(points_[i], from, to) > reach_) continue;
        traced_[i] = true;
        if (Image* image = dots_[i].Get()) image->color = kTraced;
    }
}

void LetterTracing::Finish() {
    Log::Info("LetterTracing: traced {0}", std::string(1, static_cast<char>('A' + letter)));
    BaseScript* target = script.Get();
    // Used only when the script handle is empty; the search begins at this object and stops at the
    // nearest BaseScript.
    for (GameObject* go = gameObject(); !target && go; go = go->parent())
        target = go->GetComponent<BaseScript>();
    // The target is looked up before hiding and told afterwards, so WriteCompleted runs with this
    // object already switched off.
    gameObject()->SetActive(false);
    if (target) target->WriteCompleted();
}

void LetterTracing::Register(Registry& r) {
    r.Class<LetterTracing>().Field("script", &LetterTracing::script);
}

}  // namespace wl
