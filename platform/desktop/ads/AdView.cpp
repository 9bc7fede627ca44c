/*
 * Builds an ad's canvas, picture and items from a layout and keeps them on screen across scene
 * changes. The layout is the lasting copy; the objects are thrown away and made anew from it
 * whenever a scene loads while the view is shown. Changes to labels and visibility therefore go
 * into both the layout and the live objects. Taps travel from a button's listener, through a check
 * that the view still exists, to the callback with the object's name.
 */
#include "platform/desktop/ads/AdView.h"

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/CanvasScaler.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace wl {

namespace {

const Color kBackdrop = Color::FromBytes(0, 0, 0, 255);
const Color kButton = Color::FromBytes(0, 0, 0, 140);
const Color kLabel = Color::FromBytes(255, 255, 255);
constexpr int kFontSize = 36;

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* AddChild(GameObject* parent, const std::string& name, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 size, Vector2 offset) {
    GameObject* go = parent->AddChild(std::make_unique<GameObject>(name, true));
    RectTransform* rt = RectOf(go);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    // An object anchored at one point takes that point as its pivot too. An item at {1, 1} with
    // offset {-20, -10} thus has its top right corner 20 units left of and 10 below the ad's
    // corner. Stretched objects turn about their centre.
    rt->pivot = anchorMin == anchorMax ? anchorMin : Vector2{0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = offset;
    return go;
}

}  // namespace

AdView::AdView(Layout layout, Tap tap) : layout_(std::move(layout)), tap_(std::move(tap)) {}

AdView::~AdView() {
    *alive_ = false;
    // Also drops the scene subscription, whose handler holds a bare this.
    Hide();
}

// A second call does nothing, so there is one subscription at most. Without an active scene
// nothing is built yet; the subscription does it when a scene has loaded.
void AdView::Show() {
    if (shown_) return;
    shown_ = true;
    auto& scenes = EngineCore::Current().scenes();
    subscription_ = scenes.sceneLoaded.Subscribe([this](const std::string&) {
        if (Scene* s = EngineCore::Current().scene()) Build(*s);
    });
    if (Scene* s = scenes.active()) Build(*s);
}

// The layout is kept, so a later Show brings the ad back with its latest labels and visibility.
void AdView::Hide() {
    if (!shown_) return;
    shown_ = false;
    EngineCore::Current().scenes().sceneLoaded.Unsubscribe(subscription_);
    TearDown();
}

GameObject* AdView::root() const { return root_.Get(); }

AdView::Item* AdView::FindItem(const std::string& name) {
    for (Item& item : layout_.items)
        if (item.name == name) return &item;
    return nullptr;
}

// The layout is changed first, so the text also holds while the view is hidden and after the next
// rebuild. A name that matches no item or object is ignored.
void AdView::SetLabel(const std::string& item, const std::string& text) {
    if (Item* i = FindItem(item)) i->label = text;
    auto it = objects_.find(item);
    if (it == objects_.end() || !it->second) return;
    if (Text* t = it->second->GetComponentInChildren<Text>(true)) t->text = text;
}

void AdView::SetActive(const std::string& item, bool active) {
    // Kept in the layout for the same reason as a label: Build applies it to the new object.
    if (Item* i = FindItem(item)) i->active = active;
    auto it = objects_.find(item);
    if (it != objects_.end() && it->second) it->second->SetActive(active);
}

// Forgets the handles along with the objects, so root() gives null and later label changes reach
// the layout only.
void AdView::TearDown() {
    if (GameObject* r = root_.Get()) Destroy(r);
    root_.Reset();
    objects_.clear();
}

// Starts by removing the previous build, so the view has no more than one set of objects at a
// time.
void AdView::Build(Scene& scene) {
    TearDown();
    auto canvasObject = std::make_unique<GameObject>(layout_.name, true);
    GameObject* canvasGo = canvasObject.get();
    canvasGo->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
    scaler->matchWidthOrHeight = 0.5f;

    std::weak_ptr<bool> alive = alive_;
    // Each listener carries its own copy of the name and a weak reference to the alive flag. The
    // flag is tested before tap_, since this may be gone by the time a tap arrives.
    auto tapped = [this, alive](const std::string& name) {
        return [this, alive, name] {
            auto a = alive.lock();
            if (a && *a && tap_) tap_(name);
        };
    };
    GameObject* ad = AddChild(canvasGo, layout_.name + "Frame", layout_.anchorMin,
                              layout_.anchorMax, layout_.size, layout_.offset);
    auto* backdrop = ad->AddComponent<Image>();
    backdrop->color = kBackdrop;
    backdrop->raycastTarget = true;  // nothing beneath the ad takes a tap
    // Stretched over the whole frame; with the aspect kept, a picture of another shape leaves the
    // black backdrop visible at its edges.
    GameObject* picture = AddChild(ad, layout_.pictureName, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* image = picture->AddComponent<Image>();
    image->sprite = layout_.picture;
    image->preserveAspect = true;
    picture->AddComponent<Button>()->onClick.AddListener(tapped(layout_.pictureName));
    objects_[layout_.pictureName] = Handle<GameObject>(picture);

    // Items are added after the picture, and so come later among the frame's children and lie over
    // it.
    for (const Item& item : layout_.items) {
        GameObject* go = AddChild(ad, item.name, item.anchor, item.anchor, item.size, item.offset);
        auto* background = go->AddComponent<Image>();
        background->color = kButton;
        // A plain label lets taps through to what lies beneath it in the ad.
        background->raycastTarget = item.button;
        if (item.button) go->AddComponent<Button>()->onClick.AddListener(tapped(item.name));
        GameObject* label = AddChild(go, item.name + "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* text = label->AddComponent<Text>();
        text->text = item.label;
        text->fontSize = kFontSize;
        text->color = kLabel;
        text->alignment = TextAnchor::MiddleCenter;
        text->raycastTarget = false;
        go->SetActive(item.active);
        objects_[item.name] = Handle<GameObject>(go);
    }
    // The tree joins the scene only once it is complete; ownership passes to the scene and the
    // view keeps a handle.
    root_ = Handle<GameObject>(scene.AddRoot(std::move(canvasObject)));
}

}  // namespace wl
