#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// The platform's text shaping and glyph rasterising (HarfBuzz and FreeType on the desktop),
// asked by the interface draw-list builder, which does the layout itself (wrapping,
// alignment, line spacing, colours). Sizes and positions are pixels. Glyph pictures live in
// atlas pages that draw commands name as TextureRef::Glyphs(page).
class TextShaping {
public:
    struct Glyph {
        uint32_t id = 0;       // glyph index in the font
        uint32_t cluster = 0;  // index in the shaped text of the first character it shows
        float advance = 0;     // pen movement after it
        float offsetX = 0;     // from the pen, x right
        float offsetY = 0;     // from the pen, y up
        // Its picture in the atlas: 0 width for blank glyphs (spaces). x, y is the top-left
        // texel; left and top place the picture from the pen and the baseline (top: up).
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };
    struct Metrics {
        float ascender = 0;   // above the baseline
        float descender = 0;  // below the baseline, positive
        float lineHeight = 0;
    };
    // One atlas page's pixels for upload: coverage bytes, pageSize × pageSize, top row first.
    // The revision changes whenever glyphs were added to it.
    struct Page {
        const uint8_t* coverage = nullptr;
        int size = 0;
        uint64_t revision = 0;
    };

    virtual ~TextShaping() = default;
    // Glyphs of one run of text in one font and size, in visual order, with their atlas places
    // (rasterised on first use). font: a name; empty is the default font.
    virtual void Shape(std::u32string_view text, const std::string& font, int size,
                       std::vector<Glyph>& out) = 0;
    virtual Metrics MetricsOf(const std::string& font, int size) = 0;
    virtual int pageSize() const = 0;
    virtual int pageCount() const = 0;
    virtual Page PageAt(int page) const = 0;
};

}  // namespace wl
