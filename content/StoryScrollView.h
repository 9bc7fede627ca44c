#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/StoryData.h"
#include "content/StoryScrollModel.h"
#include "content/StoryScrollViewCell.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/RectTransform.h"

namespace wl {

class PointerEventData;
class Registry;

// What both carousel layouts share: cells built from the template prefab, mirrored from the
// numeric model, driven by drags on the strip's own object and a glide every frame.
class StoryScrollView : public Component {
    WL_COMPONENT(StoryScrollView, Component)
public:
    // Prefab path under assets/prefabs of the cell template.
    std::string cellTemplate;
    float speed = 0;
    StoryData sd;

    Event<int> OnSelected;
    Event<int, float, bool> OnSelectedProgress;

    void Awake() override;
    void Update() override;

    void InitWithStoryData(const StoryData& data);

    // Abstract: the scenes name a layout's subclass, which accepts these fields too.
    static void Register(Registry& r);

    const StoryScrollModel& model() const { return model_; }
    // Cells in strip order.
    std::vector<StoryScrollViewCell*> cellList() const;
    StoryScrollViewCell* progressCell() const { return CellById(model_.progressCell()); }
    StoryScrollViewCell* autoScrollingTo() const { return CellById(model_.autoScrollingTo()); }
    // Position along the axis of a cell object in the strip's local space.
    float PositionOf(const StoryScrollViewCell& cell) const;

protected:
    StoryScrollView(StoryScrollLayout layout, float speedDefault)
        : speed(speedDefault), layout_(layout) {}
    virtual float Gap() const = 0;
    virtual Vector3 CellScale(const StoryScrollModel::Cell& cell) const = 0;

private:
    void EnsureCreated();
    RectTransform* StripRect() const;
    std::unique_ptr<GameObject> MakeCell(float& cellSize) const;
    StoryScrollViewCell* CellById(int id) const;
    void Mirror();
    void Refill();
    float AxisDelta(const PointerEventData& e) const;

    StoryScrollLayout layout_;
    StoryScrollModel model_;
    bool created_ = false;
    float cellSize_ = 0;
    int shownVersion_ = -1;
    std::vector<Handle<StoryScrollViewCell>> cells_;  // by model cell id
};

}  // namespace wl
