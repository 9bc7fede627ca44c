#pragma once
#include <memory>
#include <string>

#include "platform/desktop/render/FontFace.h"
#include "platform/desktop/render/GlyphAtlas.h"
#include "platform/engine/ui/TextShaping.h"

namespace wl {

// Text shaping on the desktop: HarfBuzz runs and FreeType glyphs packed into the atlas, all in
// the installed CJK-capable font (every font name falls back to it).
class DesktopTextShaping : public TextShaping {
public:
    // Opens the system font; false (with a message) when none is installed.
    bool LoadDefaultFont(std::string& error);
    bool Load(const std::string& path, int index, std::string& error);
    bool loaded() const { return atlas_ != nullptr; }

    void Shape(std::u32string_view text, const std::string& font, int size,
               std::vector<Glyph>& out) override;
    Metrics MetricsOf(const std::string& font, int size) override;
    int pageSize() const override;
    int pageCount() const override;
    Page PageAt(int page) const override;

    const GlyphAtlas* atlas() const { return atlas_.get(); }

private:
    std::unique_ptr<FontFace> face_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace wl
