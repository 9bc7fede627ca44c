/*
 * Connects the scroll model to scene objects: pointer events and frame time go into the model, and
 * its cell positions and stories come back out onto cell objects. Setup runs once, from Awake or
 * InitWithStoryData, whichever comes first, and measures the template before the model gets its
 * geometry. InitWithStoryData then makes one object per model cell. Mirror copies the positions on
 * update and after a drag, and calls Refill only when the model's content version has changed.
 */
#include "content/StoryScrollView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/core/Time.h"
#include "shell/EventHelper.h"

namespace wl {
namespace {

Rect LocalRect(const RectTransform& rt) {
    // A strip of 800 by 200 with its pivot at 0.5, 0.5 gives x -400 and y -100, so the pivot is
    // the origin.
    Vector2 s = rt.size();
    return {-rt.pivot.x * s.x, -rt.pivot.y * s.y, s.x, s.y};
}


}  // namespace

RectTransform* StoryScrollView::StripRect() const {
    return dynamic_cast<RectTransform*>(transform());
}

void StoryScrollView::Awake() {
    EnsureCreated();
    GameObject* self = gameObject();
    EventHelper::SetUpEventDeletgate(self, EventTriggerType::BeginDrag, [this](PointerEventData&) {
        model_.BeginDrag();
    });
    EventHelper::SetUpEventDeletgate(self, EventTriggerType::Drag, [this](PointerEventData& e) {
        // Mirror runs at once, so the strip follows the pointer without waiting for the next
        // Update.
        model_.Drag(AxisDelta(e));
        Mirror();
    });
    EventHelper::SetUpEventDeletgate(self, EventTriggerType::EndDrag, [this](PointerEventData&) {
        model_.EndDrag();
    });
}

void StoryScrollView::EnsureCreated() {
    if (created_) return;
    created_ = true;
    model_.onSelected = [this](int idx) { OnSelected.Raise(idx); };
    model_.onSelectedProgress = [this](int idx, float p, bool postive) {
        OnSelectedProgress.Raise(idx, p, postive);
    };
    // The template's picture gives the cell size; one throw-away instance measures it.
    MakeCell(cellSize_);
    RectTransform* rt = StripRect();
    // speed is copied into the model here, so changing the field later does not by itself alter
    // the glide.
    StoryScrollModel::Config cfg{layout_, cellSize_, Gap(), speed,
                                 rt ? LocalRect(*rt) : wl::Rect{}};
    model_.Create(cfg, static_cast<int>(sd.story.size()));
}

std::unique_ptr<GameObject> StoryScrollView::MakeCell(float& cellSize) const {
    auto built = SceneLoader::Build(nlohmann::json::array({{{"prefab", cellTemplate}}}),
                                    "cellTemplate " + cellTemplate);
    for (const std::string& e : built.errors) Log::Error("StoryScrollView: {0}", e);
    if (built.roots.empty()) return nullptr;
    std::unique_ptr<GameObject> cell = std::move(built.roots.front());
    // The caller's size is left untouched when nothing was built, and becomes 0 when the cell has
    // no picture.
    cellSize = 0;
    if (auto* c = cell->GetComponent<StoryScrollViewCell>(); c && c->image) {
        Vector2 s = c->image->rectTransform()->size();
        cellSize = layout_ == StoryScrollLayout::Pad ? s.x : s.y;
    }
    return cell;
}

void StoryScrollView::InitWithStoryData(const StoryData& data) {
    EnsureCreated();
    for (auto& h : cells_)
        if (StoryScrollViewCell* c = h.Get()) Destroy(c->gameObject());
    cells_.clear();
    // sd must match what the model is given, because Refill uses the model's indices to look up
    // stories in it. With no stories the strip stays empty and Update does nothing.
    sd = data;
    if (!model_.InitWithStoryData(static_cast<int>(sd.story.size()))) return;
    RectTransform* strip = StripRect();
    const Vector2 mid = strip ? LocalRect(*strip).Centre() : Vector2{};
    for (size_t i = 0; i < model_.cellList().size(); ++i) {
        float unused = 0;
        std::unique_ptr<GameObject> go = MakeCell(unused);
        auto* cell = go ? go->GetComponent<StoryScrollViewCell>() : nullptr;
        if (!cell) {
            Log::Error("StoryScrollView: cell template {0} has no StoryScrollViewCell", cellTemplate);
            cells_.clear();
            return;
        }
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
            // With the anchors at the strip's centre, anchoredPosition counts from there, while
            // the model counts from the pivot; subtracting mid converts. On the pad Mirror sets
            // only x, so the y given here stays.
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            rt->anchoredPosition = Vector2{} - mid;
        }
        go->SetActive(true);
        // The place in cells_ has to equal the model's cell id, as CellById indexes by it. The ids
        // run from 0 without gaps, so one object per model cell covers them.
        cells_.emplace_back(cell);
        gameObject()->AddChild(std::move(go));
    }
    // The model's version is at least 1 by now, so -1 forces the first Refill.
    shownVersion_ = -1;
    Mirror();
}

StoryScrollViewCell* StoryScrollView::CellById(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= cells_.size()) return nullptr;
    return cells_[static_cast<size_t>(id)].Get();
}

std::vector<StoryScrollViewCell*> StoryScrollView::cellList() const {
    std::vector<StoryScrollViewCell*> out;
    // The result follows the order along the strip, which can differ from the order of the ids
    // once cells are recycled.
    for (const auto& c : model_.cellList())
        if (StoryScrollViewCell* cell = CellById(c.id)) out.push_back(cell);
    return out;
}

float StoryScrollView::PositionOf(const StoryScrollViewCell& cell) const {
    RectTransform* strip = StripRect();
    auto* rt = dynamic_cast<RectTransform*>(cell.transform());
    if (!strip || !rt) return 0;
    // Adding mid undoes the shift made in Mirror.
    Vector2 mid = LocalRect(*strip).Centre();
    return layout_ == StoryScrollLayout::Pad ? rt->anchoredPosition.x + mid.x
                                             : rt->anchoredPosition.y + mid.y;
}

void StoryScrollView::Mirror() {
    RectTransform* strip = StripRect();
    if (!strip) return;
    const Vector2 mid = LocalRect(*strip).Centre();
    for (const auto& c : model_.cellList()) {
        StoryScrollViewCell* cell = CellById(c.id);
        auto* rt = cell ? dynamic_cast<RectTransform*>(cell->transform()) : nullptr;
        if (!rt) continue;
        if (layout_ == StoryScrollLayout::Pad) {
            rt->anchoredPosition.x = c.pos - mid.x;
        } else {
            rt->anchoredPosition = {-mid.x, c.pos - mid.y};
            rt->localPosition.z = 0;
        }
        rt->localScale = CellScale(c);
    }
    if (shownVersion_ != model_.contentVersion()) Refill();
}

void StoryScrollView::Refill() {
    shownVersion_ = model_.contentVersion();
    const bool phone = layout_ == StoryScrollLayout::Phone;
    GameObject* self = gameObject();
    for (const auto& c : model_.cellList()) {
        StoryScrollViewCell* cell = CellById(c.id);
        if (!cell || c.Idx < 0 || static_cast<size_t>(c.Idx) >= sd.story.size()) continue;
        cell->SetData(c.Idx, sd.story[static_cast<size_t>(c.Idx)], phone);
        // Draw order follows strip order: re-append each cell in turn.
        if (auto owned = self->DetachChild(cell->gameObject())) self->AddChild(std::move(owned));
    }
}

float StoryScrollView::AxisDelta(const PointerEventData& e) const {
    // The pointer moves in screen pixels; the strip in its own units.
    RectTransform* strip = StripRect();
    if (!strip) return 0;
    const bool pad = layout_ == StoryScrollLayout::Pad;
    Vector2 local = strip->size();
    wl::Rect screen = strip->ScreenRect();
    float units = pad ? local.x : local.y, pixels = pad ? screen.width : screen.height;
    // A strip 800 units long drawn over 400 pixels gives 2 units per pixel, so a pointer move of
    // 10 becomes 20. A zero size on either side falls back to 1, which also avoids dividing by
    // zero.
    float perPixel = pixels > 0 && units > 0 ? units / pixels : 1;
    return (pad ? e.delta.x : e.delta.y) * perPixel;
}

void StoryScrollView::Update() {
    if (!created_ || cells_.empty()) return;
    // The model moves first and Mirror follows, so the objects show this frame's positions.
    model_.Update(Time::deltaTime());
    Mirror();
}

void StoryScrollView::Register(Registry& r) {
    r.Class<StoryScrollView>()
        .Field("cellTemplate", &StoryScrollView::cellTemplate)
        .Field("speed", &StoryScrollView::speed);
}

}  // namespace wl
