/*
 * Works out where the carousel's cells are, which story each shows and which one is selected.
 * Create sets the geometry and must come before InitWithStoryData, which lays out the cells. Drags
 * and the glide in Update both move the cells through Scrolling, which follows one candidate cell
 * on its way to the slot and raises the callbacks. When the strip is cyclic, a drag also moves
 * cells from one end to the other and reassigns the stories. EndDrag lets the glide carry the
 * chosen cell into the slot.
 */
#include "content/StoryScrollModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/core/Log.h"

namespace wl {
namespace {

// The platform math library's notion of "approximately equal" for floats.
bool Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <
           std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

std::string StoryScrollModel::RectText(const Rect& r) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width,
                       r.height);
}

int StoryScrollModel::IndexLoop(int idx) const {
    // n = 0 has no indices; 0 keeps callers in range instead of dividing by zero.
    if (n_ <= 0) return 0;
    // The % operator keeps the sign of idx: with n_ = 5, -1 gives -1 and then 4, the last story.
    int r = idx % n_;
    return r < 0 ? r + n_ : r;
}

void StoryScrollModel::Create(const Config& config, int storyCount) {
    config_ = config;
    n_ = storyCount;
    progressCell_ = -1;
    const float cs = config_.cellSize;
    const Rect& v = config_.view;
    if (pad()) {
        selectedIdx_ = -1;
        firstCellIdx_ = IndexLoop(-1);
        // Both bands are one cell wide and meet at the slot. A view from -400 to 400 with cells of
        // 200 has its slot at 0, the postive band from 0 to 200 and the nagtive band from -200 to
        // 0.
        const float c = v.x + v.width * 0.5f;
        postiveProgressMin_ = c;
        postiveProgressMax_ = c + cs;
        nagtiveProgressMin_ = c - cs;
        nagtiveProgressMax_ = c;
        localRect_ = v;
    } else {
        selectedIdx_ = 0;
        firstCellIdx_ = 0;
        localRect_ = {v.x, v.y, v.width + 2, v.height + cs + config_.pad};
        // The slot is half a cell below top_. With top_ = 500 and cells of 100 it lies at 450,
        // between the bands 350 to 450 and 450 to 550.
        top_ = localRect_.y + localRect_.height;
        postiveProgressMin_ = top_ - 1.5f * cs;
        postiveProgressMax_ = top_ - 0.5f * cs;
        nagtiveProgressMin_ = top_ - 0.5f * cs;
        nagtiveProgressMax_ = top_ + 0.5f * cs;
    }
    Log::Info("pmax={0},pmin={1},nmax={2},nmin={3}", postiveProgressMax_, postiveProgressMin_,
              nagtiveProgressMax_, nagtiveProgressMin_);
}

bool StoryScrollModel::InitWithStoryData(int n) {
    // This returns before anything is reset, so earlier cells remain in the model.
    if (n < 1) {
        Log::Error("StoryScrollView: no stories, strip not built");
        return false;
    }
    n_ = n;
    cellList_.clear();
    progressCell_ = -1;
    autoScrollingTo_ = -1;
    autoScrolling_ = false;
    enableDrag_ = true;
    if (pad()) BuildPad(n);
    else BuildPhone(n);
    RefresCellContent();
    return true;
}

void StoryScrollModel::BuildPad(int n) {
    const float cw = config_.cellSize, gap = config_.pad;
    const Rect& v = config_.view;
    int m = n;
    enableCycleScrolling_ = v.width < cw * static_cast<float>(n);
    if (enableCycleScrolling_) {
        // A strip narrower than one cell would give k < 0 and no middle cell.
        int k = static_cast<int>(std::ceil((v.width * 0.5f - cw * 0.5f - gap) / (cw + gap)));
        // A view 800 wide with cells of 200 and a gap of 20 gives k = ceil(280 / 220) = 2 and so 7
        // cells. The count is odd, which leaves one cell in the middle.
        m = 2 * std::max(k, 0) + 3;
        Log::Info("view rect=" + RectText(v));
    }
    const int idx0 = (1 - m) / 2;
    for (int i = 0; i < m; ++i)
        cellList_.push_back({i, cw * static_cast<float>(idx0) - gap + (cw + gap) * static_cast<float>(i), 0, 0});
    selectedIdx_ = 0;
    Cell& middle = cellList_[static_cast<size_t>((m - 1) / 2)];
    middle.closeness = 1;
    if (enableCycleScrolling_) autoScrollingTo_ = middle.id;
    // With 7 cells and 6 stories idx0 is -3 and firstCellIdx_ becomes 3, so the middle cell, at
    // list place 3, shows (3 + 3) % 6 = 0, the selected story.
    firstCellIdx_ = IndexLoop(idx0);
}

void StoryScrollModel::BuildPhone(int n) {
    const float ch = config_.cellSize, gap = config_.pad;
    int m = n;
    enableCycleScrolling_ = config_.view.height < ch * static_cast<float>(n);
    if (enableCycleScrolling_) {
        m = static_cast<int>(std::ceil(localRect_.height / (ch + gap)));
        Log::Info("local rect=" + RectText(localRect_));
    }
    for (int i = 0; i < m; ++i) {
        float fi = static_cast<float>(i);
        cellList_.push_back({i, top_ - ch * fi - gap * fi - ch * 0.5f, 0, 0});
    }
    if (enableCycleScrolling_) {
        float above = cellList_.empty() ? top_ - ch * 0.5f + ch + gap : cellList_.front().pos + ch + gap;
        float below = cellList_.empty() ? top_ - ch * 0.5f - ch - gap : cellList_.back().pos - ch - gap;
        // The extra cells take ids m and m + 1, so the ids still run from 0 without gaps;
        // StoryScrollView uses them as indices. The upper one will show the last story and the
        // cell after it story 0.
        cellList_.insert(cellList_.begin(), Cell{m, above, 0, 0});
        cellList_.push_back(Cell{m + 1, below, 0, 0});
    }
    selectedIdx_ = 0;
    if (enableCycleScrolling_) {
        firstCellIdx_ = n - 1;
        autoScrollingTo_ = cellList_[1].id;
    } else {
        firstCellIdx_ = 0;
    }
}

void StoryScrollModel::RefresCellContent() {
    if (!pad()) Log::Info("sd.story.Count={0},firstCellIdx=${1}", n_, firstCellIdx_);
    for (size_t i = 0; i < cellList_.size(); ++i)
        cellList_[i].Idx = IndexLoop(firstCellIdx_ + static_cast<int>(i));
    ++contentVersion_;
}

const StoryScrollModel::Cell* StoryScrollModel::FindCell(int id) const {
    for (const Cell& c : cellList_)
        if (c.id == id) return &c;
    return nullptr;
}

StoryScrollModel::Cell* StoryScrollModel::Find(int id) {
    return const_cast<Cell*>(static_cast<const StoryScrollModel*>(this)->FindCell(id));
}

float StoryScrollModel::GlideTarget() const {
    // The pad's slot is the strip's centre; with the usual centred pivot that is x = 0.
    return pad() ? postiveProgressMin_ : top_ - config_.cellSize * 0.5f;
}

void StoryScrollModel::BeginDrag() {
    if (enableDrag_) autoScrolling_ = false;
}

void StoryScrollModel::Drag(float d) {
    // Positions are running sums, so one infinite or NaN step would spoil them for good.
    if (!enableDrag_ || !std::isfinite(d)) return;
    Scrolling(d);
    if (enableCycleScrolling_ && RefreshScrollingCycle(d)) RefresCellContent();
}

void StoryScrollModel::EndDrag() {
    if (enableDrag_) autoScrolling_ = true;
}

void StoryScrollModel::Update(float dt) {
    if (autoScrollingTo_ >= 0 && autoScrolling_) UpdateScrollToIdx(dt);
}

// Every limit tested here is the slot, approached from one side or the other of the place where
// the candidate was picked. On the pad with the slot at 0, a candidate picked at 180 arrives at 0,
// but 190 counts too: being pulled back past its start also releases it.
bool StoryScrollModel::Arrived(const Cell& c) const {
    if (pad())
        return (c.pos < progressLast_ && c.pos <= postiveProgressMin_) ||
               (c.pos > progressLast_ && c.pos >= nagtiveProgressMax_);
    return (c.pos > progressLast_ && c.pos >= postiveProgressMax_) ||
           (c.pos < progressLast_ && c.pos <= nagtiveProgressMin_);
}

void StoryScrollModel::Scrolling(float d) {
    for (Cell& c : cellList_) c.pos += d;

    // The old candidate is released before a new one is sought, because only one is tracked at a
    // time. The selection changed earlier, at the half-way point, so selectedIdx_ is what gets
    // reported.
    if (const Cell* cand = FindCell(progressCell_); cand && Arrived(*cand)) {
        progressCell_ = -1;
        if (onSelected) onSelected(selectedIdx_);
    }

    const bool forward = pad() ? d < 0 : d > 0;
    const float lo = forward ? postiveProgressMin_ : nagtiveProgressMin_;
    const float hi = forward ? postiveProgressMax_ : nagtiveProgressMax_;
    for (Cell& c : cellList_) {
        if (pad()) c.closeness = CalcPercent(c.pos);
        if (progressCell_ < 0 && c.Idx != selectedIdx_ && c.pos > lo && c.pos < hi) {
            progressCell_ = c.id;
            progressLast_ = c.pos;
        }
    }

    const Cell* cand = FindCell(progressCell_);
    if (!cand) return;
    const float p = CalcPercent();
    // cand is read again after this callback, so a handler must not rebuild the cells.
    if (p >= 0 && p <= 1 && onSelectedProgress)
        onSelectedProgress(cand->Idx, p, IsForward(progressLast_, cand->pos));
    // Past half way the candidate becomes the selection and the glide target. On the pad, with
    // cells of 200 and the slot at 0, position 90 gives 0.55 and switches; 110 gives 0.45 and
    // leaves the old cell as the target.
    if (p > 0.5f && selectedIdx_ != cand->Idx) {
        selectedIdx_ = pad() ? cand->Idx : IndexLoop(cand->Idx);
        autoScrollingTo_ = cand->id;
    }
}

float StoryScrollModel::CalcPercent(float x) const {
    if (x >= postiveProgressMin_ && x <= postiveProgressMax_)
        return 1 - (x - postiveProgressMin_) / (postiveProgressMax_ - postiveProgressMin_);
    if (x >= nagtiveProgressMin_ && x <= nagtiveProgressMax_)
        return (x - nagtiveProgressMin_) / (nagtiveProgressMax_ - nagtiveProgressMin_);
    return 0;
}

float StoryScrollModel::CalcPercent() const {
    const Cell* cand = FindCell(progressCell_);
    if (!cand) return 0;
    const float pos = cand->pos, start = progressLast_, size = config_.cellSize;
    // A cell picked in this same Scrolling call still stands at its start, so it reports 0 even
    // deep inside the band.
    if (Approximately(pos, start)) return 0;
    if (pad()) {
        float p = pos > start ? (pos - nagtiveProgressMin_) / size
                              : 1 - (pos - postiveProgressMin_) / size;
        return std::clamp(p, 0.f, 1.f);
    }
    const bool down = pos < start;
    float p = down ? 1 - (pos - nagtiveProgressMin_) / size : 1 - (postiveProgressMax_ - pos) / size;
    if (p > 1.5f) Log::Info(down ? "down pro.y={0},nmin={1}" : "up pro.y={0},nmin={1}", pos,
                            nagtiveProgressMin_);
    return p;
}

bool StoryScrollModel::RefreshScrollingCycle(float d) {
    const float step = config_.cellSize + config_.pad;
    // Without a positive pitch moving a cell to the other end would never end the loop.
    if (cellList_.size() < 2 || !(step > 0) || !std::isfinite(d)) return false;
    const Rect& v = config_.view;
    bool moved = false;
    // One long drag may need several moves. first and last are taken anew on each pass because
    // erasing and inserting invalidate them. Each move shifts firstCellIdx_ by one, so the cells
    // that stay in place keep their stories.
    for (;;) {
        Cell& first = cellList_.front();
        Cell& last = cellList_.back();
        if (pad() && d > 0 && first.pos > v.x) {
            Cell c = last;
            c.pos = first.pos - step;
            cellList_.pop_back();
            cellList_.insert(cellList_.begin(), c);
            firstCellIdx_ = IndexLoop(firstCellIdx_ - 1);
        } else if (pad() && d < 0 && last.pos < v.x + v.width) {
            Cell c = first;
            c.pos = last.pos + step;
            cellList_.erase(cellList_.begin());
            cellList_.push_back(c);
            firstCellIdx_ = IndexLoop(firstCellIdx_ + 1);
        } else if (!pad() && d < 0 && first.pos < top_) {
            Cell c = last;
            c.pos = first.pos + step;
            cellList_.pop_back();
            cellList_.insert(cellList_.begin(), c);
            firstCellIdx_ = IndexLoop(firstCellIdx_ - 1);
        } else if (!pad() && d > 0 && first.pos > top_ + config_.cellSize) {
            Cell c = first;
            c.pos = last.pos - step;
            cellList_.erase(cellList_.begin());
            cellList_.push_back(c);
            firstCellIdx_ = IndexLoop(firstCellIdx_ + 1);
        } else {
            break;
        }
        moved = true;
    }
    return moved;
}

void StoryScrollModel::UpdateScrollToIdx(float dt) {
    const Cell* target = FindCell(autoScrollingTo_);
    if (!target) return;
    const float t = GlideTarget();
    const float distance = std::fabs(target->pos - t);
    const float step = dt * config_.speed;
    // Taking the smaller value prevents overshooting: 4 away from the slot with a step of 10, the
    // strip moves 4 and the glide ends.
    const float d = std::min(distance, step);
    Scrolling(target->pos > t ? -d : d);
    if (distance < step) autoScrolling_ = false;
}

}  // namespace wl
