#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

enum class StoryScrollLayout { Pad, Phone };

// The carousel's numbers without a scene: cell positions along the strip's axis (x for the
// pad, y for the phone) in the strip's local space, the two progress bands, the candidate,
// recycling at the ends and the glide into the selection slot. The components mirror it
// onto cell objects.
class StoryScrollModel {
public:
    struct Cell {
        int id = 0;           // stable: which cell object this is
        float pos = 0;        // along the axis
        int Idx = 0;          // catalogue index shown
        float closeness = 0;  // pad: 1 in the slot, 0 a cell width away (drives the scale)
    };
    struct Config {
        StoryScrollLayout layout = StoryScrollLayout::Pad;
        float cellSize = 0;  // cellWidth (pad) or cellHeight (phone)
        float pad = 0;       // padX (pad) or padY (phone)
        float speed = 0;
        Rect view;           // the strip's rectangle in its own local space
    };

    std::function<void(int)> onSelected;
    std::function<void(int, float, bool)> onSelectedProgress;

    // Creation: initial indices, the bands (logged).
    void Create(const Config& config, int storyCount);
    // Lays out the cells for n stories; false (nothing built) when n < 1.
    bool InitWithStoryData(int n);

    void BeginDrag();
    void Drag(float d);
    void EndDrag();
    void Update(float dt);

    void Scrolling(float d);
    // True when a cell moved from one end to the other.
    bool RefreshScrollingCycle(float d);
    void UpdateScrollToIdx(float dt);
    // The candidate's progress towards the slot.
    float CalcPercent() const;
    // A position's closeness to the slot (pad scaling).
    float CalcPercent(float pos) const;
    int IndexLoop(int idx) const;
    void RefresCellContent();

    const std::vector<Cell>& cellList() const { return cellList_; }
    const Cell* FindCell(int id) const;
    int selectedIdx() const { return selectedIdx_; }
    int firstCellIdx() const { return firstCellIdx_; }
    bool autoScrolling() const { return autoScrolling_; }
    int autoScrollingTo() const { return autoScrollingTo_; }  // cell id, −1 for none
    int progressCell() const { return progressCell_; }        // cell id, −1 for none
    float progressLast() const { return progressLast_; }
    bool enableDrag() const { return enableDrag_; }
    bool enableCycleScrolling() const { return enableCycleScrolling_; }
    float postiveProgressMin() const { return postiveProgressMin_; }
    float postiveProgressMax() const { return postiveProgressMax_; }
    float nagtiveProgressMin() const { return nagtiveProgressMin_; }
    float nagtiveProgressMax() const { return nagtiveProgressMax_; }
    Rect localRect() const { return localRect_; }
    // Where the glide puts autoScrollingTo.
    float GlideTarget() const;
    const Config& config() const { return config_; }
    int storyCount() const { return n_; }
    // Bumped whenever the cells' stories or order change.
    int contentVersion() const { return contentVersion_; }

    static std::string RectText(const Rect& r);

private:
    bool pad() const { return config_.layout == StoryScrollLayout::Pad; }
    Cell* Find(int id);
    // Forward is decreasing x (pad) and increasing y (phone).
    bool IsForward(float from, float to) const { return pad() ? to < from : to > from; }
    bool Arrived(const Cell& c) const;
    void BuildPad(int n);
    void BuildPhone(int n);

    Config config_;
    int n_ = 0;
    std::vector<Cell> cellList_;
    int selectedIdx_ = 0;
    int firstCellIdx_ = 0;
    bool autoScrolling_ = false;
    int autoScrollingTo_ = -1;
    int progressCell_ = -1;
    float progressLast_ = 0;
    bool enableDrag_ = false;
    bool enableCycleScrolling_ = false;
    float postiveProgressMin_ = 0, postiveProgressMax_ = 0;
    float nagtiveProgressMin_ = 0, nagtiveProgressMax_ = 0;
    float top_ = 0;  // phone: Y, the top of localRect
    Rect localRect_;
    int contentVersion_ = 0;
};

}  // namespace wl
