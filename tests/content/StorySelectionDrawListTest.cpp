/*
 * Checks the draw list that UiDrawListBuilder makes from the phone's selection scene. SetUp loads
 * the scene, announces an empty manifest and lets the first switch settle; a test then changes the
 * scene if it has to, calls Build() and reads list_. An element reaches its part of the shared
 * vertex and character arrays through firstVertex and firstCharacter, and its texture through
 * command. Pointers from ElementOf lead into list_.elements, so they must not be kept across
 * another Build().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ContentsManager.h"
#include "content/CurrentStoryContent.h"
#include "content/StorySelectScene.h"
#include "platform/desktop/render/DesktopTextShaping.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawListBuilder.h"
#include "shell/SettingsKeys.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

// The phone's selection scene as the interface pass sees it, on the desktop's real text
// shaping, with the preview video's target holding a 1920 x 1080 frame.
class StorySelectionDrawListTest : public PanelSceneTest {
protected:
    void SetUp() override {
        PanelSceneTest::SetUp();
        std::string error;
        ASSERT_TRUE(shaping_.LoadDefaultFont(error)) << error;
        builder_.set_shaping(&shaping_);
        // Only "preview" has a known size. For other names the callback returns false and leaves w
        // and h untouched.
        builder_.set_textureSize([](const std::string& name, int& w, int& h) {
            if (name != "preview") return false;
            w = 1920;
            h = 1080;
            return true;
        });
        // The setting and the screen size are in place before the scene loads, so its first frames
        // already run with them.
        SettingsKeys::Write(SettingsKeys::SHOW_PRIVACY, 0);
        Screen::SetSize(1080, 1920);
        LoadAppScene("SelectStoryPhone");
        Frames(2);
        scene_ = Find("StorySelectScenePhone")->GetComponent<StorySelectScene>();
        panel_ = Find("content")->GetComponent<CurrentStoryContent>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use both pointers
        // without checking them.
        ASSERT_TRUE(scene_ && panel_);
        // With an empty manifest the panel still shows story 0, whose title "Shark" the title test
        // counts on.
        ContentsManager::contents = std::vector<Content>{};
        scene_->UpdateContents(ContentsManager::contents);
        Frames(60);
        // What the video decoder names the target it plays into.
        Find("content/videoPlayer")->GetComponent<RawImage>()->texture = "preview";
    }
    void Build() { builder_.Build(Engine::Instance().scene(), 1080, 1920, list_); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : list_.elements) out.push_back(e.object->name);
        return out;
    }
    // Compares objects, not names, so equal names elsewhere in the scene cannot be confused. The
    // result is null when the object was not drawn.
    const UiDrawList::Element* ElementOf(const std::string& path) const {
        const GameObject* go = Find(path);
        for (const auto& e : list_.elements)
            if (e.object == go) return &e;
        return nullptr;
    }

    DesktopTextShaping shaping_;
    UiDrawListBuilder builder_;
    UiDrawList list_;
    StorySelectScene* scene_ = nullptr;
    CurrentStoryContent* panel_ = nullptr;
};

// Position of the element drawn for path, -1 when it is not drawn.
int StorySelectionDrawListTest_Index(const std::vector<std::string>& paths, const std::string& p) {
    auto it = std::find(paths.begin(), paths.end(), p);
    return it == paths.end() ? -1 : static_cast<int>(it - paths.begin());
}

TEST_F(StorySelectionDrawListTest, SummaryDrawsBackgroundCarouselThenPanelInHierarchyOrder) {
    Build();
    std::vector<std::string> paths;
    for (const auto& e : list_.elements) paths.push_back(e.object->Path());
    // The list need not be complete: other elements may be drawn between two of these, as only the
    // relative order is checked.
    const std::vector<std::string> order = {
        "Canvas/cameraBackground", "Canvas/Hills", "Canvas/storyScrollView/Shark",
        "Canvas/storyScrollView/Shark/textStoryName", "Canvas/storyScrollView/Tiger",
        "Canvas/TopBar", "Canvas/TopBar/AppTitle", "Canvas/TopBar/ShowSettingPanel",
        "Canvas/content", "Canvas/content/videoPlayer", "Canvas/content/storyTitle",
        "Canvas/content/textSummary", "Canvas/content/buttonEnterDetail",
        "Canvas/content/buttonPlayOrDownload", "Canvas/content/buttonPlayOrDownload/textButton"};
    int last = -1;
    for (const auto& p : order) {
        // A path that is not drawn gives -1, which is never greater than last, so a missing
        // element fails here just like a misplaced one.
        int at = StorySelectionDrawListTest_Index(paths, p);
        EXPECT_GT(at, last) << p;
        last = at;
    }
    // Hidden or invisible ones are not drawn: the transparent strip, the faded-out mask
    // panel, the detail texts of the other mode.
    for (const char* p : {"Canvas/storyScrollView", "Canvas/maskPanel", "Canvas/content/textDetail",
                          "Canvas/content/sliderProgress/Fill"})
        EXPECT_EQ(StorySelectionDrawListTest_Index(paths, p), -1) << p;
    // Every cell lies between the hills and the top bar.
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i].rfind("Canvas/storyScrollView/", 0) == 0) {
            // The position is cast to int because the index may be -1, which an unsigned
            // comparison would turn into a huge number.
            EXPECT_GT(static_cast<int>(i), StorySelectionDrawListTest_Index(paths, "Canvas/Hills"));
            EXPECT_LT(static_cast<int>(i), StorySelectionDrawListTest_Index(paths, "Canvas/TopBar"));
        }
    // The commands' counts must add up to the whole index buffer; a range left out or drawn twice
    // would show as a difference.
    uint32_t indices = 0;
    for (const auto& c : list_.commands) indices += c.indexCount;
    EXPECT_EQ(indices, list_.indices.size());
}

TEST_F(StorySelectionDrawListTest, TitleIsAShapedRunOfItsCharactersInTheTextColour) {
    Build();
    const Text* title = Find("content/storyTitle")->GetComponent<Text>();
    ASSERT_EQ(title->text, "Shark");
    const UiDrawList::Element* e = ElementOf("content/storyTitle");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, UiDrawList::Element::Kind::Text);
    // "Shark" has 5 letters of 4 vertices each, hence 20. The assertion also guards the vertex
    // reads in the loop.
    ASSERT_EQ(e->vertexCount, 20u);  // one quad per letter
    const Rect box = title->rectTransform()->ScreenRect();
    float lastX = -1;
    for (uint32_t q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        // characters gives, for each quad, the index of the character it belongs to. Here the two
        // run in step.
        EXPECT_EQ(list_.characters[e->firstCharacter + q], q);
        // Corner 0 of a quad is its bottom left and corner 2 its top right; for q = 3 these are
        // vertices 12 and 14 of the element.
        const UiDrawList::Vertex& bl = list_.vertices[e->firstVertex + 4 * q];
        const UiDrawList::Vertex& tr = list_.vertices[e->firstVertex + 4 * q + 2];
        EXPECT_GT(bl.x, lastX);
        lastX = bl.x;
        EXPECT_GE(bl.x, box.x);
        EXPECT_LE(tr.y, box.y + box.height);
        // Colour channels go from 0..1 floats to bytes by rounding, so 0.5 becomes 128 and not
        // 127.
        EXPECT_EQ(bl.r, std::lround(title->color.r * 255));
        EXPECT_EQ(bl.b, std::lround(title->color.b * 255));
        EXPECT_EQ(bl.a, std::lround(title->color.a * 255));
    }
    EXPECT_EQ(list_.commands[e->command].texture.kind, TextureRef::Kind::GlyphPage);
    ASSERT_GT(shaping_.pageCount(), 0);
}

TEST_F(StorySelectionDrawListTest, KaraokeColoursReachTheGlyphsOfTheirCharacters) {
    Text* summary = Find("content/textSummary")->GetComponent<Text>();
    // The mesh is laid out first, so that colors32 has entries to overwrite; UpdateVertexData then
    // hands the edited colours on before Build() reads them.
    summary->ForceMeshUpdate();
    const Color red{1, 0, 0, 1};
    // Four vertices per character: the 12 entries colour characters 0, 1 and 2.
    for (int k = 0; k < 12; ++k)
        summary->textInfo.meshInfo[0].colors32[static_cast<size_t>(k)] = Color32::From(red);
    summary->UpdateVertexData();
    Build();
    const UiDrawList::Element* e = ElementOf("content/textSummary");
    ASSERT_NE(e, nullptr);
    const uint32_t quads = e->vertexCount / 4;
    // More than three quads are needed for the loop to meet uncoloured characters as well as red
    // ones.
    ASSERT_GT(quads, 3u);
    for (uint32_t q = 0; q < quads; ++q) {
        // The expected colour is looked up by the quad's character rather than by q, so the check
        // does not depend on the two being equal.
        uint32_t ch = list_.characters[e->firstCharacter + q];
        const UiDrawList::Vertex& v = list_.vertices[e->firstVertex + 4 * q];
        const Color32 want = summary->VertexColors(static_cast<int>(ch))[0];
        EXPECT_EQ(v.r, want.r) << ch;
        EXPECT_EQ(v.g, want.g) << ch;
        EXPECT_EQ(v.r == 255 && v.g == 0, ch < 3) << ch;
    }
}

TEST_F(StorySelectionDrawListTest, PreviewVideoIsCroppedToItsBoxAtTheClipsAspect) {
    Build();
    const UiDrawList::Element* e = ElementOf("content/videoPlayer");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, UiDrawList::Element::Kind::RawImage);
    EXPECT_EQ(list_.commands[e->command].texture, TextureRef::Named("preview"));
    const UiDrawList::Vertex& bl = list_.vertices[e->firstVertex];
    const UiDrawList::Vertex& tr = list_.vertices[e->firstVertex + 2];
    const float boxAspect = (tr.x - bl.x) / (tr.y - bl.y);
    ASSERT_GT(boxAspect, 1920.f / 1080);  // wider than the clip: cut at top and bottom
    // v grows downwards in the picture, so the bottom corner has the larger v and the difference
    // is taken the other way round from u.
    const float du = tr.u - bl.u, dv = bl.v - tr.v;
    EXPECT_FLOAT_EQ(du, 1);
    // The part of the frame that is shown, in pixels, must have the box's shape. For a box of
    // aspect 2, dv is 1920 / (2 * 1080) = 0.889, which leaves v from 0.056 at the top to 0.944 at
    // the bottom.
    EXPECT_NEAR(du * 1920 / (dv * 1080), boxAspect, 1e-3);
    EXPECT_NEAR(tr.v, 1 - bl.v, 1e-5);  // evenly
}

TEST_F(StorySelectionDrawListTest, ColourWipeOfADragIsAFillOverPartOfThePanel) {
    // What the carousel's drag progress does: the next story's colour rises from the bottom.
    const Color green = Color::FromBytes(0x4C, 0xAF, 0x50);
    // The flags true and false select the vertical fill that starts at the bottom edge.
    panel_->SetButtonColorAttribute(green, true, false);
    panel_->SetButtonColorProgress(0.3f);
    Build();
    const UiDrawList::Element* e = ElementOf("content/imageButtomColor");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, UiDrawList::Element::Kind::Fill);
    EXPECT_FALSE(e->quads);
    const Rect r = Find("content/imageButtomColor")->GetComponent<Image>()->rectTransform()
                       ->ScreenRect();
    // Both start far outside the screen, so the first vertex replaces them.
    float top = -1e9f, bottom = 1e9f;
    for (uint32_t i = 0; i < e->vertexCount; ++i) {
        const auto& v = list_.vertices[e->firstVertex + i];
        top = std::max(top, v.y);
        bottom = std::min(bottom, v.y);
        EXPECT_EQ(v.g, 0xAF);
    }
    EXPECT_FLOAT_EQ(bottom, r.y);
    // y grows upwards: in a panel 500 high, a progress of 0.3 puts the upper edge 150 above r.y.
    EXPECT_NEAR(top, r.y + 0.3f * r.height, 0.01);
    // Over the panel's own picture, under the video.
    EXPECT_GT(e, ElementOf("content"));
    // Elements lie in one array in draw order, so comparing their addresses compares which is
    // drawn first.
    EXPECT_LT(e, ElementOf("content/videoPlayer"));
}

}  // namespace
}  // namespace wl::test
