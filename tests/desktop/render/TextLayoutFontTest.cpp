/*
 * Lays out real text with an installed font and checks the lines and glyph quads that result. A
 * string becomes characters, a request adds size, box, anchor and spacing, and the layout returns
 * lines that index those characters and quads that point into the glyph atlas. Since font metrics
 * vary, most checks compare positions with each other or allow a small tolerance. The suite shares
 * one shaping service, so its atlas keeps filling from test to test. The final test builds a small
 * atlas of its own to see pages run out.
 */
#include "platform/engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/render/DesktopTextShaping.h"
#include "platform/desktop/render/FontLocator.h"
#include "platform/engine/ui/LineBreakRules.h"

namespace wl {
namespace {

// Layout on the desktop's real shaping (HarfBuzz, FreeType, the installed CJK font). One
// shaping service for the suite: opening a CJK collection is the slow part.
class TextLayoutFontTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The service and the face must both load, since
    // the tests dereference them without checking.
    static void SetUpTestSuite() {
        shaping_ = std::make_unique<DesktopTextShaping>();
        std::string error;
        ASSERT_TRUE(shaping_->LoadDefaultFont(error)) << error;
        auto file = FontLocator::FindCjk();
        ASSERT_TRUE(file);
        face_ = std::make_unique<FontFace>();
        ASSERT_TRUE(face_->Load(file->path, file->index, error)) << error;
    }
    // Frees the fonts when the suite ends and not during static destruction, whose order across
    // source files is not fixed.
    static void TearDownTestSuite() {
        shaping_.reset();
        face_.reset();
    }
    static const GlyphAtlas& atlas() { return *shaping_->atlas(); }

    // A width of 0 sets no limit, so only newlines start new lines. The TextLayout is new on each
    // call, but glyphs go to the shared atlas.
    static TextLayout::Layout Shape(const std::string& text, float width = 0,
                                    TextAnchor anchor = TextAnchor::UpperLeft, float height = 0,
                                    float spacing = 1, int size = 32) {
        TextLayout shaper(*shaping_);
        TextLayout::Request r;
        r.characters = TextLayout::FromUtf8(text);
        r.fontSize = size;
        r.width = width;
        r.height = height;
        r.alignment = anchor;
        r.lineSpacing = spacing;
        return shaper.Shape(r);
    }
    // How much ink the atlas holds under a quad.
    static long Ink(const TextLayout::Quad& q) {
        // Texture coordinates are fractions of the page: on a page of 512 pixels, u0 = 0.25 is
        // column 128. Coverage holds one value per pixel, row after row, hence y * size + x.
        const auto& page = atlas().page(q.page);
        int size = atlas().pageSize();
        long sum = 0;
        for (int y = static_cast<int>(q.v0 * size); y < static_cast<int>(q.v1 * size); ++y)
            for (int x = static_cast<int>(q.u0 * size); x < static_cast<int>(q.u1 * size); ++x)
                sum += page.coverage[static_cast<size_t>(y * size + x)];
        return sum;
    }
    // Line ends count characters, not bytes, so the UTF-8 text has to be decoded again before it
    // is sliced. The range excludes line.end, and an empty line gives an empty string.
    static std::u32string LineText(const std::string& text, const TextLayout::Line& line) {
        auto chars = TextLayout::FromUtf8(text);
        std::u32string s;
        for (int i = line.begin; i < line.end; ++i) s += chars[static_cast<size_t>(i)].code;
        return s;
    }

    static std::unique_ptr<DesktopTextShaping> shaping_;
    static std::unique_ptr<FontFace> face_;  // the same font, for what it covers
};
std::unique_ptr<DesktopTextShaping> TextLayoutFontTest::shaping_;
std::unique_ptr<FontFace> TextLayoutFontTest::face_;

TEST_F(TextLayoutFontTest, FoundFontCoversLatinAndChinese) {
    for (char32_t c : {U'A', U'z', U'你', U'好', U'，'}) EXPECT_TRUE(face_->HasCharacter(c));
}

TEST_F(TextLayoutFontTest, MixedTextAdvancesLeftToRightWithInkedChineseGlyphs) {
    auto layout = Shape("Hello 你好");
    ASSERT_EQ(layout.lines.size(), 1u);
    // Seven visible characters; the space takes room but draws nothing.
    ASSERT_EQ(layout.quads.size(), 7u);
    // Indices into the text: "Hello" is 0 to 4, the space is 5 and has no quad, and the two
    // Chinese characters are 6 and 7.
    const int expected[] = {0, 1, 2, 3, 4, 6, 7};
    for (size_t i = 0; i < layout.quads.size(); ++i) {
        EXPECT_EQ(layout.quads[i].character, expected[i]);
        if (i > 0) {
            EXPECT_GT(layout.quads[i].rect.x, layout.quads[i - 1].rect.x);
        }
    }
    for (size_t i = 5; i < 7; ++i) {
        const auto& q = layout.quads[i];
        EXPECT_GT(q.rect.width, 10);
        EXPECT_GT(q.rect.height, 10);
        // Full coverage is 255, so this asks for the ink of more than twenty solid pixels. An
        // empty or missing glyph would fail.
        EXPECT_GT(Ink(q), 255L * 20);
    }
    // Chinese glyphs are about a square em wide; Latin ones narrower.
    EXPECT_GT(layout.quads[6].rect.x - layout.quads[5].rect.x, 28);
    EXPECT_GT(layout.width, layout.quads[6].rect.x + layout.quads[6].rect.width - 1);
}

TEST_F(TextLayoutFontTest, WrapsInsideTheWidth) {
    struct Case {
        std::string text;
        float width;
        size_t minLines;
    };
    // The minimum counts leave slack for the font. At size 32 a width of 100 holds about three
    // Chinese characters, so the 13 of the second case need about five lines, and four are
    // demanded.
    const Case cases[] = {
        {"the quick brown fox jumps over the lazy dog", 200, 3},
        {"我们一起去公园玩吧小朋友们", 100, 4},
        {"你好，世界。我们是好朋友！", 70, 5},
        {"Tom说：我喜欢小猫和小狗", 120, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto layout = Shape(c.text, c.width);
        EXPECT_GE(layout.lines.size(), c.minLines);
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, c.width);
            std::u32string s = LineText(c.text, line);
            // front() on an empty string is undefined, so this check must stop the test first.
            ASSERT_FALSE(s.empty());
            EXPECT_FALSE(LineBreakRules::IsSpace(s.front()));
            // Never a closing mark at a line start.
            EXPECT_EQ(std::u32string(U"，。！：").find(s.front()), std::u32string::npos);
        }
        // A quad bounds the drawn glyph, which may reach a little past its advance, so it gets two
        // pixels more than the line width does.
        for (const auto& q : layout.quads) EXPECT_LE(q.rect.x + q.rect.width, c.width + 2);
        // English breaks at spaces: every line ends a word.
        if (c.text.front() == 't') {
            for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
                // The line end counts characters but is used here as a byte offset. That holds
                // only for ASCII text, and the lower-case 't' test lets in just the first case;
                // "Tom" starts with a capital. The space at a break may belong to either side, so
                // both neighbours are accepted.
                auto next = static_cast<size_t>(layout.lines[i].end);
                EXPECT_TRUE(next >= c.text.size() || c.text[next] == ' ' || c.text[next - 1] == ' ');
            }
        }
    }
}

TEST_F(TextLayoutFontTest, WordLongerThanTheWidthIsCutRatherThanOverflowing) {
    // One word with no space to break at, so the only way to stay within 80 is to split it between
    // letters.
    auto layout = Shape("extraordinarily", 80);
    EXPECT_GE(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 80);
}

TEST_F(TextLayoutFontTest, NewlinesStartLinesAndEmptyLinesKeepTheirHeight) {
    auto layout = Shape("a\n\nb");
    ASSERT_EQ(layout.lines.size(), 3u);
    // The empty middle line covers no characters but must still push the third line down.
    EXPECT_EQ(layout.lines[1].begin, layout.lines[1].end);
    EXPECT_GT(layout.lines[2].top, layout.lines[1].top);
    // Line tops snap to whole pixels, so equal steps may differ by one.
    EXPECT_NEAR(layout.lines[2].top - layout.lines[1].top,
                layout.lines[1].top - layout.lines[0].top, 1);
}

TEST_F(TextLayoutFontTest, NineAnchorsPlaceTheBlockInTheBox) {
    const float boxW = 400, boxH = 200;
    const TextAnchor anchors[] = {
        TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
        TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
        TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
    // The anchors are listed row by row, so i % 3 is the column and i / 3 the row. For i = 5,
    // MiddleRight, that gives column 2 and row 1.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        auto layout = Shape("Hi 你", boxW, anchors[i], boxH);
        ASSERT_EQ(layout.lines.size(), 1u);
        const auto& line = layout.lines[0];
        // Both pairs are the gaps between the line and the edges of the box: equal gaps mean
        // centred, and a gap of zero means the line touches that edge.
        float left = line.x, right = boxW - (line.x + line.width);
        float top = line.top, bottom = boxH - (line.top + line.height);
        switch (i % 3) {
            case 0: EXPECT_EQ(left, 0); break;
            case 1: EXPECT_NEAR(left, right, 1); break;
            case 2: EXPECT_NEAR(right, 0, 0.5); break;
        }
        switch (i / 3) {
            case 0: EXPECT_EQ(top, 0); break;
            case 1: EXPECT_NEAR(top, bottom, 1); break;
            case 2: EXPECT_NEAR(bottom, 0, 0.5); break;
        }
        for (const auto& q : layout.quads) {
            EXPECT_GE(q.rect.x, 0);
            EXPECT_LE(q.rect.x + q.rect.width, boxW);
        }
    }
}

TEST_F(TextLayoutFontTest, CentredLinesAreCentredOneByOne) {
    auto layout = Shape("short\na much longer line", 0, TextAnchor::UpperCenter);
    ASSERT_EQ(layout.lines.size(), 2u);
    // With no width given, the block is as wide as its longest line. Equal gaps mean 2 * x + width
    // equals the block's width: a line of 60 in a block of 200 starts at 70.
    EXPECT_NEAR(layout.lines[0].x * 2 + layout.lines[0].width, layout.width, 1);
    EXPECT_EQ(layout.lines[1].x, 0);
}

TEST_F(TextLayoutFontTest, LineSpacingScalesTheDistanceBetweenLines) {
    auto single = Shape("一\n二\n三", 0, TextAnchor::UpperLeft, 0, 1);
    auto twice = Shape("一\n二\n三", 0, TextAnchor::UpperLeft, 0, 2);
    float step1 = single.lines[1].top - single.lines[0].top;
    float step2 = twice.lines[1].top - twice.lines[0].top;
    EXPECT_NEAR(step2, 2 * step1, 1);
    EXPECT_NEAR(twice.height, 2 * single.height, 2);
    // Each line has a single character, so quads 0 and 2 are the first and third lines. The glyphs
    // must move with the lines, not just the line records.
    EXPECT_GT(twice.quads[2].rect.y - twice.quads[0].rect.y,
              single.quads[2].rect.y - single.quads[0].rect.y);
}

TEST_F(TextLayoutFontTest, EveryQuadCarriesItsCharactersColour) {
    TextLayout shaper(*shaping_);
    TextLayout::Request r;
    r.characters = TextLayout::FromUtf8("读一读");
    r.characters[1].color = Color{1, 0, 0, 1};
    r.characters[2].color = Color{0, 0, 1, 0.5f};
    r.fontSize = 24;
    auto layout = shaper.Shape(r);
    ASSERT_EQ(layout.quads.size(), 3u);
    // The quad's character index leads back to the request, so the check does not depend on the
    // order of the quads.
    for (const auto& q : layout.quads)
        EXPECT_EQ(q.color, r.characters[static_cast<size_t>(q.character)].color);
}

TEST_F(TextLayoutFontTest, BiggerCharactersMakeTheirLineTaller) {
    TextLayout shaper(*shaping_);
    TextLayout::Request r;
    r.characters = TextLayout::FromUtf8("ab\ncd");
    // The newline is character 2, so "c" is 3. It draws no quad, though, which makes "c" quad 2
    // and "d" quad 3 below. Characters without a size of their own use the 16 of the request.
    r.characters[3].size = 48;  // "c"
    r.fontSize = 16;
    auto layout = shaper.Shape(r);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_GT(layout.lines[1].height, 2 * layout.lines[0].height);
    EXPECT_GT(layout.quads[2].rect.height, 2 * layout.quads[3].rect.height);
}

TEST_F(TextLayoutFontTest, AtlasRasterisesEachGlyphOnce) {
    // Puts the glyphs in the atlas first. The same text at the same size must then add no entry
    // and leave the page's revision as it was.
    Shape("重复重复", 0, TextAnchor::UpperLeft, 0, 1, 40);
    size_t count = atlas().glyphCount();
    uint64_t revision = atlas().page(0).revision;
    auto layout = Shape("重复重复", 0, TextAnchor::UpperLeft, 0, 1, 40);
    EXPECT_EQ(atlas().glyphCount(), count);
    EXPECT_EQ(atlas().page(0).revision, revision);
    // Characters 0 and 2 are the same, so they must share one place in the atlas.
    EXPECT_EQ(layout.quads[0].u0, layout.quads[2].u0);
}

TEST(GlyphAtlasTest, FullPageOpensAnotherUpToTheLimit) {
    auto file = FontLocator::FindCjk();
    ASSERT_TRUE(file);
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Load(file->path, file->index, error)) << error;
    // Two glyphs of up to 60 pixels fit side by side in 128, and two rows of them, so about four
    // fill a page and the 22 characters below need several.
    GlyphAtlas atlas(face, 128);  // room for a few 60-pixel glyphs per page
    auto glyphs = face.Shape(U"天地人你我他山水火木金土日月星云风雨雪花草树", 60);
    int lastPage = 0;
    size_t placed = 0;
    for (const auto& g : glyphs) {
        const GlyphAtlas::Entry* e = atlas.Get(g.glyph, 60);
        // The atlas may refuse a glyph when it has no room left. That is a valid end here, and the
        // checks after the loop judge what was placed before it.
        if (!e) break;
        ++placed;
        // Pages are filled in order: a later glyph never goes back to an earlier page.
        EXPECT_GE(e->page, lastPage);
        EXPECT_LE(e->x + e->width, 128);
        EXPECT_LE(e->y + e->height, 128);
        lastPage = e->page;
    }
    EXPECT_GT(atlas.pageCount(), 1);
    EXPECT_LE(static_cast<size_t>(atlas.pageCount()), GlyphAtlas::kMaxPages);
    EXPECT_GT(placed, 4u);
}

}  // namespace
}  // namespace wl
