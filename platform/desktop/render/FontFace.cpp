/*
 * Shapes text and measures lines with HarfBuzz and draws glyph bitmaps with FreeType, both from
 * the same file and face index so that glyph numbers agree. Load comes first and works once per
 * object; without it the other methods return empty results or false. HarfBuzz fonts are cached by
 * size, and one buffer serves every Shape call, so calls on one object must not overlap.
 */
#include "platform/desktop/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace wl {

namespace {
// Sizes beyond this are clamped: a typo in a scene must not rasterise giant bitmaps.
constexpr int kMaxSize = 512;
// Zero and negative sizes become 1, and 600 becomes 512.
int Clamp(int size) { return std::clamp(size, 1, kMaxSize); }
}  // namespace

// Goes from the dependent objects to what they rest on: fonts before their face, the FreeType face
// before its library. The null checks cover a Load that stopped halfway.
FontFace::~FontFace() {
    for (auto& [size, font] : fonts_) hb_font_destroy(font);
    if (buffer_) hb_buffer_destroy(buffer_);
    if (hbFace_) hb_face_destroy(hbFace_);
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

bool FontFace::Load(const std::string& path, int index, std::string& error) {
    if (face_) {
        error = "font already loaded";
        return false;
    }
    if (FT_Init_FreeType(&library_) != 0) {
        error = "FreeType did not start";
        return false;
    }
    if (FT_New_Face(library_, path.c_str(), index, &face_) != 0) {
        face_ = nullptr;
        error = "cannot open font " + path;
        return false;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        error = "cannot read font " + path;
        return false;
    }
    hbFace_ = hb_face_create(blob, static_cast<unsigned>(index));
    // The face holds its own reference to the blob, so this one can be dropped.
    hb_blob_destroy(blob);
    buffer_ = hb_buffer_create();
    return true;
}

// Callers clamp the size first, which keeps the cache to at most kMaxSize fonts.
hb_font_t* FontFace::FontAt(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    hb_font_t* font = hb_font_create(hbFace_);
    // Gives 64 units per pixel. At size 20 the em is 1280 units, and an advance of 640 comes back
    // as 10 pixels.
    hb_font_set_scale(font, size * 64, size * 64);
    fonts_[size] = font;
    return font;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::u32string_view text, int size) {
    std::vector<ShapedGlyph> out;
    if (!hbFace_ || text.empty()) return out;
    size = Clamp(size);
    hb_buffer_reset(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Sets direction, script and language from the text; hb_shape needs a direction. The whole
    // text is shaped as one run.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(FontAt(size), buffer_, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back({info[i].codepoint, info[i].cluster, pos[i].x_advance / 64.f,
                       pos[i].x_offset / 64.f, pos[i].y_offset / 64.f});
    return out;
}

FontFace::Metrics FontFace::MetricsAt(int size) {
    Metrics m;
    if (!hbFace_) return m;
    hb_font_extents_t e{};
    hb_font_get_h_extents(FontAt(Clamp(size)), &e);
    m.ascender = e.ascender / 64.f;
    // HarfBuzz gives the descender as negative. With 1280, -320 and a gap of 64, the results are
    // 20, 5 and a line height of 26.
    m.descender = -e.descender / 64.f;
    m.lineHeight = (e.ascender - e.descender + e.line_gap) / 64.f;
    return m;
}

bool FontFace::Rasterize(uint32_t glyph, int size, Bitmap& out) {
    if (!face_) return false;
    // The size is state of the shared face, so it is set before each glyph is loaded. A width of 0
    // means the same as the height.
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(Clamp(size))) != 0) return false;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // A blank glyph such as a space has no width and passes as an empty bitmap, whatever its pixel
    // mode.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.width > 0) return false;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Rows are copied singly because FreeType's may be padded, while coverage is packed tightly.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width),
                    bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                    static_cast<size_t>(out.width));
    return true;
}

bool FontFace::HasCharacter(char32_t c) const {
    // Index 0 is the font's missing-glyph entry.
    return face_ && FT_Get_Char_Index(face_, static_cast<FT_ULong>(c)) != 0;
}

}  // namespace wl
