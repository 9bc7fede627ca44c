#pragma once
#include <string>
#include <vector>

#include "platform/engine/ui/LineBreakRules.h"
#include "platform/engine/ui/TextShaping.h"

namespace wl::test {

// Text shaping with numbers a test can work out by hand: one glyph per character (id = the
// code point), Latin half the size wide, Chinese the full size, ascender 0.8, descender 0.2
// and line height 1.25 of the size. Each visible glyph gets its own cell of a 16 x 16 grid on
// atlas page 0 (page 1 from code point 256 on); its picture is size/2 wide, size tall.
class FixedTextShaping : public TextShaping {
public:
    static constexpr int kPage = 1024;
    static constexpr int kCell = 64;

    void Shape(std::u32string_view text, const std::string& font, int size,
               std::vector<Glyph>& out) override {
        fonts.push_back(font);
        for (size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            Glyph g;
            g.id = static_cast<uint32_t>(c);
            g.cluster = static_cast<uint32_t>(i);
            g.advance = static_cast<float>(LineBreakRules::IsCjk(c) ? size : size / 2);
            if (!LineBreakRules::IsSpace(c)) {
                g.page = c < 256 ? 0 : 1;
                int cell = static_cast<int>(c % 256);
                g.x = cell % 16 * kCell;
                g.y = cell / 16 * kCell;
                g.width = size / 2;
                g.height = size;
                g.left = 0;
                g.top = size * 4 / 5;
            }
            out.push_back(g);
        }
    }
    Metrics MetricsOf(const std::string&, int size) override {
        float s = static_cast<float>(size);
        return {0.8f * s, 0.2f * s, 1.25f * s};
    }
    int pageSize() const override { return kPage; }
    int pageCount() const override { return 2; }
    Page PageAt(int page) const override {
        if (page < 0 || page > 1) return {};
        return {coverage_.data(), kPage, 1};
    }

    std::vector<std::string> fonts;  // asked for, run by run

private:
    std::vector<uint8_t> coverage_ = std::vector<uint8_t>(kPage * kPage, 255);
};

}  // namespace wl::test
