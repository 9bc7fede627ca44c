/*
 * Caches glyph bitmaps by glyph and size. On a miss, Get rasterises the glyph, has Place reserve a
 * spot, copies the rows in and raises the page's revision. Place fills only the last page, and
 * nothing is ever evicted.
 */
#include "platform/desktop/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace wl {

namespace {
// Keeps bilinear sampling from bleeding a neighbour into a glyph's edge.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(FontFace& face, int pageSize) : face_(face), pageSize_(pageSize) {}

const GlyphAtlas::Entry* GlyphAtlas::Get(uint32_t glyph, int size) {
    // Size in the upper half and glyph in the lower, so no two pairs share a key.
    uint64_t key = (static_cast<uint64_t>(size) << 32) | glyph;
    auto it = entries_.find(key);
    if (it != entries_.end()) return &it->second;
    FontFace::Bitmap bitmap;
    if (!face_.Rasterize(glyph, size, bitmap)) return nullptr;
    Entry e;
    e.left = bitmap.left;
    e.top = bitmap.top;
    // Blank glyphs are cached too but take no room and leave the revision alone.
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Place(bitmap.width, bitmap.height, e)) return nullptr;
        Page& p = pages_[static_cast<size_t>(e.page)];
        for (int y = 0; y < bitmap.height; ++y)
            std::memcpy(p.coverage.data() + static_cast<size_t>(e.y + y) * pageSize_ + e.x,
                        bitmap.coverage.data() + static_cast<size_t>(y) * bitmap.width,
                        static_cast<size_t>(bitmap.width));
        ++p.revision;
    }
    // The map keeps its elements in place when it grows, so returned pointers stay valid as long
    // as the atlas.
    return &entries_.emplace(key, e).first->second;
}

bool GlyphAtlas::Place(int width, int height, Entry& e) {
    if (width + kPadding > pageSize_ || height + kPadding > pageSize_) return false;
    const size_t area = static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_);
    if (pages_.empty()) pages_.push_back({std::vector<uint8_t>(area), 0});
    // On a 1024 page at x 1000, a glyph 30 wide needs 1031 and starts a new shelf.
    if (shelfX_ + width + kPadding > pageSize_) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > pageSize_) {  // next page
        if (pages_.size() >= kMaxPages) return false;
        pages_.push_back({std::vector<uint8_t>(area), 0});
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    e.page = static_cast<int>(pages_.size()) - 1;
    e.x = shelfX_;
    e.y = shelfY_;
    e.width = width;
    e.height = height;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

}  // namespace wl
