/*
 * Small canvases are built on a test scene, turned into a UiDrawList, and the list is then
 * compared with numbers worked out by hand. An element stands for one drawn graphic and refers to
 * a run of vertices and to a command, which holds the texture, clip and index range. The fixture
 * owns the builder and a single list that is filled again by later builds, so values taken from
 * the list belong to the latest build only. Fixed text shaping makes glyph counts and atlas pages
 * predictable. The tests go through order, geometry, batching, colours, clipping, pixel snapping
 * and missing input.
 */
#include "platform/engine/ui/UiDrawListBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/FixedTextShaping.h"
#include "tests/support/UiTestSupport.h"

namespace wl {
namespace {

using Element = UiDrawList::Element;
using Kind = Element::Kind;

// The draw list of the 800 x 600 UI test scene, built with the fixed shaping and one named
// texture "Movie" of 40 x 20.
class UiDrawListBuilderTest : public test::UiTest {
protected:
    // The size callback answers for one name only. A false return tells the builder that the
    // texture has no picture yet, which the raw image test relies on.
    void Build() {
        builder_.set_textureSize([](const std::string& name, int& w, int& h) {
            if (name != "Movie") return false;
            w = 40;
            h = 20;
            return true;
        });
        builder_.Build(scene, 800, 600, list_);
    }
    // The rectangle is x, y, width, height, measured from the parent's bottom-left corner. The
    // image has no sprite unless the test sets one, so it draws untextured.
    Image* AddImage(GameObject* parent, const std::string& name, Rect r, Color c) {
        auto* img = AddRect(parent, name, r)->AddComponent<Image>();
        img->color = c;
        return img;
    }
    // The file need not exist: the tests look only at the reference that ends up in the command,
    // not at pixels.
    static std::shared_ptr<Sprite> Picture(const std::string& file) {
        auto s = std::make_shared<Sprite>();
        s->file = file;
        s->width = s->height = 10;
        return s;
    }
    // Names of the drawn objects, first drawn first. Anything the builder skipped is absent, so
    // one comparison checks both order and omission.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& e : list_.elements) names.push_back(e.object->name);
        return names;
    }
    // Here i counts from the element's own first vertex and must stay below its vertexCount. The
    // reference points into list_, so fetch it again after another Build.
    const UiDrawList::Vertex& V(const Element& e, uint32_t i) const {
        return list_.vertices[e.firstVertex + i];
    }
    const UiDrawList::Command& CommandOf(const Element& e) const {
        return list_.commands[e.command];
    }

    // The builder keeps working with the address of shaping_, so shaping_ is declared first:
    // members are constructed in this order and destroyed in reverse.
    test::FixedTextShaping shaping_;
    UiDrawListBuilder builder_{&shaping_};
    UiDrawList list_;
};

// The canvas with order 5 is added first yet drawn last. Within a canvas a child follows its
// parent and precedes the parent's next sibling, hence u1, u1child, u2. An inactive object and an
// image with zero alpha leave no element.
TEST_F(UiDrawListBuilderTest, CanvasesBySortingOrderThenElementsInHierarchyOrder) {
    GameObject* top = AddCanvas("Top", 5);
    GameObject* under = AddCanvas("Under", 0);
    AddImage(top, "t1", {0, 0, 10, 10}, {1, 0, 0, 1});
    GameObject* u1 = AddImage(under, "u1", {0, 0, 10, 10}, {0, 1, 0, 1})->gameObject();
    AddImage(u1, "u1child", {0, 0, 10, 10}, {0, 1, 0, 1});
    AddImage(under, "u2", {0, 0, 10, 10}, {0, 1, 0, 1});
    AddImage(under, "hidden", {0, 0, 10, 10}, {0, 1, 0, 1})->gameObject()->SetActive(false);
    AddImage(under, "clear", {0, 0, 10, 10}, {0, 1, 0, 0});
    Build();
    EXPECT_EQ(Order(), (std::vector<std::string>{"u1", "u1child", "u2", "t1"}));
    EXPECT_EQ(list_.width, 800);
    EXPECT_EQ(list_.height, 600);
}

TEST_F(UiDrawListBuilderTest, ImageIsAQuadFromTheBottomLeftWithItsColourFadedByGroups) {
    GameObject* c = AddCanvas("C");
    c->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The rectangle reaches from (100, 50) to (100 + 200, 50 + 100) = (300, 150), which gives the
    // corners expected below.
    auto* img = AddImage(c, "img", {100, 50, 200, 100}, {1, 0.5f, 0, 1});
    img->sprite = Picture("/pics/a.png");
    Build();
    ASSERT_EQ(list_.elements.size(), 1u);
    const Element& e = list_.elements[0];
    EXPECT_EQ(e.kind, Kind::Image);
    EXPECT_TRUE(e.quads);
    ASSERT_EQ(e.vertexCount, 4u);
    ASSERT_EQ(e.indexCount, 6u);
    // bottom-left, bottom-right, top-right, top-left; uv picture space (v down).
    const float want[4][4] = {{100, 50, 0, 1}, {300, 50, 1, 1}, {300, 150, 1, 0}, {100, 150, 0, 0}};
    for (uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(V(e, i).x, want[i][0]);
        EXPECT_EQ(V(e, i).y, want[i][1]);
        EXPECT_EQ(V(e, i).u, want[i][2]);
        EXPECT_EQ(V(e, i).v, want[i][3]);
    }
    // Channels are rounded to bytes: green 0.5 x 255 = 127.5 becomes 128. The group touches the
    // alpha alone: 1 x 0.5 also becomes 128, while red stays 255.
    EXPECT_EQ((std::array<int, 4>{V(e, 0).r, V(e, 0).g, V(e, 0).b, V(e, 0).a}),
              (std::array<int, 4>{255, 128, 0, 128}));
    const auto& cmd = CommandOf(e);
    EXPECT_EQ(cmd.texture.kind, TextureRef::Kind::File);
    EXPECT_EQ(cmd.texture.name, "/pics/a.png");
    // The command also refers to the sprite itself, not just to its file name.
    EXPECT_EQ(cmd.texture.owner, img->sprite);
    EXPECT_FALSE(cmd.solidVertices);
    EXPECT_FALSE(cmd.clip.enabled);
}

// Only neighbours in drawing order can share a command. The last image uses the first picture
// again but gets a third command, since joining it to the first would draw it beneath the plain
// images.
TEST_F(UiDrawListBuilderTest, ElementsShareACommandWhileTextureAndClipStayTheSame) {
    GameObject* c = AddCanvas("C");
    auto pic = Picture("/a.png");
    for (const char* name : {"a1", "a2"}) AddImage(c, name, {0, 0, 10, 10}, {1, 1, 1, 1})->sprite = pic;
    AddImage(c, "plain1", {0, 0, 10, 10}, {1, 1, 1, 1});
    AddImage(c, "plain2", {0, 0, 10, 10}, {1, 1, 1, 0.5f});
    AddImage(c, "a3", {0, 0, 10, 10}, {1, 1, 1, 1})->sprite = pic;
    Build();
    ASSERT_EQ(list_.elements.size(), 5u);
    ASSERT_EQ(list_.commands.size(), 3u);
    const uint32_t want[] = {0, 0, 1, 1, 2};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list_.elements[i].command, want[i]) << i;
    // Two quads of six indices each.
    EXPECT_EQ(list_.commands[0].indexCount, 12u);
    EXPECT_TRUE(list_.commands[0].solidVertices);
    EXPECT_TRUE(list_.commands[1].texture.empty());
    EXPECT_FALSE(list_.commands[1].solidVertices);  // plain2 is half transparent
    // Four quads come before it: 4 x 6 = 24.
    EXPECT_EQ(list_.commands[2].firstIndex, 24u);
    uint32_t total = 0;
    for (const auto& cmd : list_.commands) total += cmd.indexCount;
    // The commands' ranges add up to the whole index buffer, so no index is left undrawn or
    // counted twice in the sum.
    EXPECT_EQ(total, list_.indices.size());
}

// A quarter of a 400 wide bar filled from the right covers x 300 to 400. The texture is cut with
// the shape rather than squeezed into it, so u starts at 0.75.
TEST_F(UiDrawListBuilderTest, FilledImageIsTrianglesOverItsFilledPart) {
    auto* bar = AddImage(AddCanvas("C"), "bar", {0, 0, 400, 100}, {0, 0, 1, 1});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::Right;
    bar->fillAmount = 0.25f;
    Build();
    ASSERT_EQ(list_.elements.size(), 1u);
    const Element& e = list_.elements[0];
    EXPECT_EQ(e.kind, Kind::Fill);
    EXPECT_FALSE(e.quads);
    float minX = 1e9f, minU = 1e9f;
    for (uint32_t i = 0; i < e.vertexCount; ++i) {
        minX = std::min(minX, V(e, i).x);
        minU = std::min(minU, V(e, i).u);
        // A horizontal fill cuts across the width only, so each vertex lies on the top or bottom
        // edge of the picture.
        EXPECT_TRUE(V(e, i).v == 0 || V(e, i).v == 1);
    }
    EXPECT_EQ(minX, 300);
    EXPECT_FLOAT_EQ(minU, 0.75f);
    // An amount of zero leaves no element at all, not an element without vertices.
    bar->fillAmount = 0;
    Build();
    EXPECT_TRUE(list_.elements.empty());
}

TEST_F(UiDrawListBuilderTest, TextCornersTakeTheirOwnVertexColoursUntilTheBaseColourChanges) {
    GameObject* canvas = AddCanvas("C");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* text = AddRect(canvas, "label", {100, 100, 400, 100})->AddComponent<Text>();
    text->text = "ab";
    text->fontSize = 20;
    // The mesh has to be generated first, since that fills textInfo; the colours can then be
    // edited, and UpdateVertexData hands the edits over to drawing.
    text->ForceMeshUpdate();
    auto& colors = text->textInfo.meshInfo[0].colors32;
    // Four colours belong to a glyph, so 4 to 7 are the second one's: 4 is its bottom-left corner
    // and 6 its top-right.
    colors[4] = {10, 20, 30, 255};
    colors[6] = {0, 255, 255, 128};
    text->UpdateVertexData();
    Build();
    ASSERT_EQ(list_.elements.size(), 1u);
    const Element& e = list_.elements[0];
    ASSERT_EQ(e.vertexCount, 8u);
    // The second glyph: its bottom-left and top-right corners as edited, faded by the group.
    EXPECT_EQ(V(e, 4).r, 10);
    EXPECT_EQ(V(e, 4).b, 30);
    // The group halves the edited alpha: 255 x 0.5 rounds to 128, and 128 x 0.5 below gives 64.
    EXPECT_EQ(V(e, 4).a, 128);
    EXPECT_EQ(V(e, 5).r, 255);
    EXPECT_EQ(V(e, 6).r, 0);
    EXPECT_EQ(V(e, 6).a, 64);
    EXPECT_FALSE(CommandOf(e).solidVertices);

    // Fading the text's own colour draws every corner in it again.
    text->color = {1, 1, 1, 0.2f};
    Build();
    const Element& faded = list_.elements[0];
    for (uint32_t v = 0; v < 8; ++v) {
        EXPECT_EQ(V(faded, v).r, 255) << v;
        // 0.2 x 0.5 x 255 = 25.5, rounded to 26. The edited colours are gone, as the red of 255 in
        // all eight corners shows.
        EXPECT_EQ(V(faded, v).a, 26) << v;  // 0.2 x 0.5
    }
    text->color = {1, 1, 1, 0};
    Build();
    EXPECT_TRUE(list_.elements.empty()) << "a transparent text draws nothing";
}

// Colours set on the vertices win over the markup's, and the markup's win over the text's own. So
// "a" comes out red, "b" green, and the other two characters keep the black of the text.
TEST_F(UiDrawListBuilderTest, TextGlyphsCarryKaraokeThenMarkupThenTextColours) {
    auto* text = AddRect(AddCanvas("C"), "label", {100, 100, 400, 100})->AddComponent<Text>();
    text->text = "a<color=#00FF00>b</color>c你";
    text->fontSize = 20;
    text->color = {0, 0, 0, 1};
    text->ForceMeshUpdate();
    // Only the first character's vertices are edited; the others keep the markup's and the
    // text's own colours.
    for (int k = 0; k < 4; ++k) text->textInfo.meshInfo[0].colors32[size_t(k)] = {255, 0, 0, 255};
    text->UpdateVertexData();
    Build();
    ASSERT_EQ(list_.elements.size(), 1u);
    const Element& e = list_.elements[0];
    EXPECT_EQ(e.kind, Kind::Text);
    // Four visible characters with four corners each; the tags produce no vertices.
    ASSERT_EQ(e.vertexCount, 16u);
    struct Want {
        uint32_t character;
        uint8_t r, g, b;
        int page;
    };
    // Character numbers skip the markup too: "b" is 1 although a tag stands before it in the
    // string.
    const Want want[] = {{0, 255, 0, 0, 0}, {1, 0, 255, 0, 0}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 1}};
    for (uint32_t q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(list_.characters[e.firstCharacter + q], want[q].character);
        const auto& v = V(e, 4 * q);
        EXPECT_EQ(v.r, want[q].r);
        EXPECT_EQ(v.g, want[q].g);
        EXPECT_EQ(v.b, want[q].b);
    }
    // Upper-left in the box: the first glyph's top-left corner is the box's.
    EXPECT_EQ(V(e, 3).x, 100);
    EXPECT_EQ(V(e, 3).y, 200);
    // The Chinese glyph lives on atlas page 1: a second command.
    ASSERT_EQ(list_.commands.size(), 2u);
    EXPECT_EQ(list_.commands[0].texture, TextureRef::Glyphs(0));
    EXPECT_EQ(list_.commands[1].texture, TextureRef::Glyphs(1));
    // Three glyphs on page 0 at six indices each. One text element can therefore spread over more
    // than one command.
    EXPECT_EQ(list_.commands[0].indexCount, 18u);
}

// A mask applies to what lies below it, and nested masks narrow the clip further. The view covers
// x 100 to 300 and y 100 to 200 on the screen.
TEST_F(UiDrawListBuilderTest, MasksClipTheirSubtreeToTheOverlapOfTheirRectangles) {
    GameObject* c = AddCanvas("C");
    GameObject* view = AddRect(c, "view", {100, 100, 200, 100});
    view->AddComponent<RectMask2D>();
    AddImage(view, "inside", {-50, 0, 400, 50}, {1, 1, 1, 1});
    GameObject* inner = AddRect(view, "inner", {150, 0, 100, 100});
    inner->AddComponent<RectMask2D>();
    AddImage(inner, "overlap", {0, 0, 10, 10}, {1, 1, 1, 1});
    // This one starts at x 100 + 300 = 400, beyond the view's right edge. The overlap is empty, so
    // its image is dropped from the list.
    GameObject* away = AddRect(view, "away", {300, 0, 10, 10});
    away->AddComponent<RectMask2D>();
    AddImage(away, "never", {0, 0, 10, 10}, {1, 1, 1, 1});
    AddImage(c, "outside", {0, 0, 10, 10}, {1, 1, 1, 1});
    Build();
    EXPECT_EQ(Order(), (std::vector<std::string>{"inside", "overlap", "outside"}));
    EXPECT_EQ(CommandOf(list_.elements[0]).clip, (UiDrawList::Clip{true, 100, 100, 200, 100}));
    // inner spans x 250..350 and is cut at the view's right edge, 300.
    EXPECT_EQ(CommandOf(list_.elements[1]).clip, (UiDrawList::Clip{true, 250, 100, 50, 100}));
    EXPECT_FALSE(CommandOf(list_.elements[2]).clip.enabled);
    // The geometry stays whole: the backend's scissor cuts it.
    EXPECT_EQ(V(list_.elements[0], 0).x, 50);
}

// Hit testing follows the masks directly from the scene, with no Build needed. The image spans x
// 50 to 450, so the point at x 60 lies on it but left of the mask, which starts at 100. Disabling
// the mask makes that point count again.
TEST_F(UiDrawListBuilderTest, MaskedAwayPartsOfAGraphicAreNotTouched) {
    GameObject* view = AddRect(AddCanvas("C"), "view", {100, 100, 200, 100});
    view->AddComponent<RectMask2D>();
    auto* img = AddImage(view, "wide", {-50, 0, 400, 50}, {1, 1, 1, 1});
    EXPECT_TRUE(img->Raycast({150, 120}));
    EXPECT_FALSE(img->Raycast({60, 120}));
    view->GetComponent<RectMask2D>()->set_enabled(false);
    EXPECT_TRUE(img->Raycast({60, 120}));
}

TEST_F(UiDrawListBuilderTest, RawImageShowsItsNamedTextureOnceItHasAPicture) {
    GameObject* c = AddCanvas("C");
    auto* raw = AddRect(c, "video", {0, 0, 100, 100})->AddComponent<RawImage>();
    raw->texture = "Movie";
    // Vertices use v pointing down, so the range is flipped: the top edge is 1 - (0.25 + 0.5) =
    // 0.25 and the bottom edge is 1 - 0.25 = 0.75.
    raw->uvRect = {0, 0.25f, 1, 0.5f};  // v up, the middle half
    auto* none = AddRect(c, "empty", {0, 0, 100, 100})->AddComponent<RawImage>();
    none->texture = "NotYet";
    Build();
    ASSERT_EQ(Order(), (std::vector<std::string>{"video"}));
    const Element& e = list_.elements[0];
    EXPECT_EQ(e.kind, Kind::RawImage);
    EXPECT_EQ(CommandOf(e).texture, TextureRef::Named("Movie"));
    EXPECT_FLOAT_EQ(V(e, 3).v, 0.25f);  // top-left
    EXPECT_FLOAT_EQ(V(e, 1).v, 0.75f);  // bottom-right
}

// Snapping rounds the corners on the screen: 10.3 + 99.5 = 109.8 goes to 110, and 20.6 + 50.2 =
// 70.8 to 71. Vertices 0 and 2 are opposite corners, which is enough to fix the rectangle.
TEST_F(UiDrawListBuilderTest, APixelPerfectCanvasPutsItsRectanglesOnWholePixels) {
    for (bool perfect : {false, true}) {
        SCOPED_TRACE(perfect);
        // Without this the first round's canvas would still be in the scene and add a second
        // element.
        scene->DestroyAll();
        GameObject* c = AddCanvas("C");
        c->GetComponent<Canvas>()->pixelPerfect = perfect;
        AddImage(c, "img", {10.3f, 20.6f, 99.5f, 50.2f}, {1, 1, 1, 1});
        Build();
        ASSERT_EQ(list_.elements.size(), 1u);
        const Element& e = list_.elements[0];
        const float want[2][4] = {{10.3f, 20.6f, 109.8f, 70.8f}, {10, 21, 110, 71}};
        const auto& w = want[perfect ? 1 : 0];
        EXPECT_FLOAT_EQ(V(e, 0).x, w[0]);
        EXPECT_FLOAT_EQ(V(e, 0).y, w[1]);
        EXPECT_FLOAT_EQ(V(e, 2).x, w[2]);
        EXPECT_FLOAT_EQ(V(e, 2).y, w[3]);
    }
}

// A builder made without shaping skips text but still draws the other graphics.
TEST_F(UiDrawListBuilderTest, WithoutShapingTextIsLeftOut) {
    UiDrawListBuilder bare;
    auto* text = AddRect(AddCanvas("C"), "label", {0, 0, 100, 100})->AddComponent<Text>();
    text->text = "abc";
    AddImage(AddCanvas("D"), "img", {0, 0, 10, 10}, {1, 1, 1, 1});
    bare.Build(scene, 800, 600, list_);
    EXPECT_EQ(Order(), (std::vector<std::string>{"img"}));
    // The list still holds the image from the build before, so finding it empty shows that a null
    // scene clears old contents.
    bare.Build(nullptr, 800, 600, list_);
    EXPECT_TRUE(list_.elements.empty());
    EXPECT_TRUE(list_.vertices.empty());
}

}  // namespace
}  // namespace wl
