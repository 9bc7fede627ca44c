#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/desktop/render/FontFace.h"

namespace wl {

// Rasterised glyphs packed into square coverage pages (one byte per pixel), filled shelf by
// shelf. A renderer uploads a page again when its revision changed.
class GlyphAtlas {
public:
    struct Entry {
        int page = 0;
        int x = 0, y = 0;           // top-left in the page
        int width = 0, height = 0;  // 0 for blank glyphs (spaces)
        int left = 0, top = 0;      // bitmap placement from pen and baseline
    };
    struct Page {
        std::vector<uint8_t> coverage;
        uint64_t revision = 0;
    };

    explicit GlyphAtlas(FontFace& face, int pageSize = 1024);

    // The glyph at that size, rasterised on first use; null if it cannot be drawn.
    const Entry* Get(uint32_t glyph, int size);

    int pageSize() const { return pageSize_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Page& page(int i) const { return pages_[static_cast<size_t>(i)]; }
    size_t glyphCount() const { return entries_.size(); }

    // Bounds the memory a flood of distinct glyphs and sizes can take.
    static constexpr size_t kMaxPages = 8;

private:
    bool Place(int width, int height, Entry& e);
    FontFace& face_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace wl
