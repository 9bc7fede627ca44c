/*
 * Joins a FontFace, which shapes text and measures lines, to a GlyphAtlas built on it, which
 * supplies each glyph's place on a page. Load must succeed first; until then the queries return
 * empty or zero values and Shape adds nothing.
 */
#include "platform/desktop/render/DesktopTextShaping.h"

#include "platform/desktop/render/FontLocator.h"

namespace wl {

bool DesktopTextShaping::LoadDefaultFont(std::string& error) {
    auto file = FontLocator::FindCjk();
    if (!file) {
        error = "no font with Chinese characters is installed (fonts-noto-cjk)";
        return false;
    }
    return Load(file->path, file->index, error);
}

bool DesktopTextShaping::Load(const std::string& path, int index, std::string& error) {
    auto face = std::make_unique<FontFace>();
    // The new face is loaded on the side, so a failure leaves the current font and atlas in use.
    if (!face->Load(path, index, error)) return false;
    // The old atlas was built on the old face, so it goes before that face is replaced.
    atlas_.reset();
    face_ = std::move(face);
    atlas_ = std::make_unique<GlyphAtlas>(*face_);
    return true;
}

void DesktopTextShaping::Shape(std::u32string_view text, const std::string& /*font*/, int size,
                               std::vector<Glyph>& out) {
    if (!atlas_) return;
    for (const auto& s : face_->Shape(text, size)) {
        Glyph g;
        g.id = s.glyph;
        g.cluster = s.cluster;
        g.advance = s.advance;
        g.offsetX = s.offsetX;
        g.offsetY = s.offsetY;
        // A glyph that cannot be rasterised or placed keeps its advance and shows nothing.
        if (const GlyphAtlas::Entry* e = atlas_->Get(s.glyph, size)) {
            g.page = e->page;
            g.x = e->x;
            g.y = e->y;
            g.width = e->width;
            g.height = e->height;
            g.left = e->left;
            g.top = e->top;
        }
        // Glyphs are appended; whatever the caller already had in out stays.
        out.push_back(g);
    }
}

TextShaping::Metrics DesktopTextShaping::MetricsOf(const std::string& /*font*/, int size) {
    if (!face_) return {};
    FontFace::Metrics m = face_->MetricsAt(size);
    return {m.ascender, m.descender, m.lineHeight};
}

int DesktopTextShaping::pageSize() const { return atlas_ ? atlas_->pageSize() : 0; }

int DesktopTextShaping::pageCount() const { return atlas_ ? atlas_->pageCount() : 0; }

TextShaping::Page DesktopTextShaping::PageAt(int page) const {
    if (!atlas_ || page < 0 || page >= atlas_->pageCount()) return {};
    const GlyphAtlas::Page& p = atlas_->page(page);
    // The coverage pointer leads into the atlas's own memory, so it must not be kept across a
    // Load, which destroys that atlas.
    return {p.coverage.data(), atlas_->pageSize(), p.revision};
}

}  // namespace wl
