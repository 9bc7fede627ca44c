#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

namespace wl {

// One font file opened twice over: HarfBuzz shapes with it, FreeType rasterises its glyphs.
// Sizes are in pixels; positions come back in pixels as well.
class FontFace {
public:
    struct ShapedGlyph {
        uint32_t glyph = 0;
        uint32_t cluster = 0;  // index of the first character it shows
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;  // up
    };
    struct Metrics {
        float ascender = 0;   // above the baseline
        float descender = 0;  // below the baseline, positive
        float lineHeight = 0;
    };
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  // from the pen to the bitmap's left edge
        int top = 0;   // from the baseline up to the bitmap's top edge
        std::vector<uint8_t> coverage;
    };

    FontFace() = default;
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Load(const std::string& path, int index, std::string& error);
    bool loaded() const { return face_ != nullptr; }

    // Shapes characters with cluster values that are their positions in `text`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int size);
    Metrics MetricsAt(int size);
    bool Rasterize(uint32_t glyph, int size, Bitmap& out);
    bool HasCharacter(char32_t c) const;

private:
    hb_font_t* FontAt(int size);
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    hb_face_t* hbFace_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    std::map<int, hb_font_t*> fonts_;
};

}  // namespace wl
