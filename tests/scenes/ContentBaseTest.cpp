/*
 * Runs a content script inside a scene built from JSON, where references are object paths and
 * button clicks call operations by name. SetUp activates the scene, steps a frame and starts
 * counting close actions; the tests then tap buttons at their screen positions and read which view
 * is active. Control goes from tap to button to operation to view or subscriber, so the names and
 * paths in the JSON have to match.
 */
#include <gtest/gtest.h>

#include "dialogue/DialogueBase.h"
#include "platform/engine/runtime/Engine.h"
#include "scenes/ContentBase.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// A content root as a story bundle gives it: the script with its three views, and a canvas
// of buttons whose clicks call its operations by name.
class ContentBaseTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        // The operation's name doubles as the object's name, so Press finds the button by the same
        // word. Anchors and pivot at zero make x the left edge: 300 with a width of 100 covers 300
        // to 400, clear of the next button at 420.
        auto button = [](const char* op, int x) {
            return nlohmann::json{
                {"name", op},
                {"rect",
                 {{"anchorMin", {0, 0}},
                  {"anchorMax", {0, 0}},
                  {"pivot", {0, 0}},
                  {"anchoredPosition", {x, 0}},
                  {"sizeDelta", {100, 100}}}},
                {"components",
                 {{{"type", "Image"}},
                  {{"type", "Button"},
                   {"fields",
                    {{"onClick",
                      {{{"target", "Content"}, {"component", "ContentBase"}, {"op", op}}}}}}}}}};
        };
        // The JSON library turns a braced list into an object when each element is a pair led by a
        // string, and into an array otherwise, so the brace depth matters here.
        nlohmann::json objects =
            nlohmann::json::array({{{"name", "Content"},
                                    {"components",
                                     {{{"type", "DialogueBase"}},
                                      {{"type", "ContentBase"},
                                       {"fields",
                                        {{"ui", "Content/ui"},
                                         {"moive", "Canvas/moive"},
                                         {"model", "Content/model"},
                                         {"dialogueBase", "Content"}}}}}},
                                    {"children", {{{"name", "ui"}}, {{"name", "model"}}}}},
                                   {{"name", "Canvas"},
                                    {"rect", nlohmann::json::object()},
                                    {"components", {{{"type", "Canvas"}}}},
                                    {"children",
                                     {{{"name", "moive"}, {"rect", nlohmann::json::object()}},
                                      button("OnMoive", 300),
                                      button("OnModel", 420),
                                      button("RefreshUI", 540),
                                      button("OnClose", 660)}}}});
        scene = Engine::Instance().scenes().Activate("Content", objects);
        Frames(1);
        content = scene->Find("Content")->GetComponent<ContentBase>();
        content->closeAcion.Subscribe([this] { ++closed; });
    }
    void Press(const char* button) { TapAt(ScreenOfRect(scene->Find(button))); }
    // One digit per view in the order menu, movie, model, so "010" means the movie alone. Find has
    // to return inactive objects too, as its result is used unchecked.
    std::string Views() const {
        std::string s;
        for (const char* v : {"Content/ui", "Canvas/moive", "Content/model"})
            s += scene->Find(v)->activeSelf() ? '1' : '0';
        return s;
    }
    ContentBase* content = nullptr;
    int closed = 0;
};

TEST_F(ContentBaseTest, ItsButtonsSwitchBetweenTheMenuTheMovieAndTheModel) {
    EXPECT_EQ(content->dialogueBase.Get(), scene->Find("Content")->GetComponent<DialogueBase>());
    EXPECT_EQ(Views(), "100");
    Press("OnMoive");
    EXPECT_EQ(Views(), "010");
    Press("OnModel");
    EXPECT_EQ(Views(), "001");
    // A second press keeps the view on; the operation selects and does not toggle.
    Press("OnModel");
    EXPECT_EQ(Views(), "001");
    EXPECT_EQ(closed, 0);
}

TEST_F(ContentBaseTest, RefreshMakesTheMoviesCanvasPixelPerfectAndCloseRaisesTheAction) {
    auto* canvas = scene->Find("Canvas")->GetComponent<Canvas>();
    EXPECT_FALSE(canvas->pixelPerfect);
    // The JSON gives the script no canvas of its own, only the movie view that sits beneath one.
    Press("RefreshUI");
    EXPECT_TRUE(canvas->pixelPerfect);
    Press("OnClose");
    EXPECT_EQ(closed, 1);
    content->closeAcion.Clear();
    Press("OnClose");  // nobody listens: nothing happens
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace wl::test
