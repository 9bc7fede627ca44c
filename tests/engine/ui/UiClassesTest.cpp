/*
 * Scenes written as JSON go through SceneLoader::Build, and the resulting components are checked
 * field by field. A successful build yields roots that are moved into the test scene before
 * objects are looked up there by name. Enum fields are given as plain numbers and read back as
 * enum values, while references to other objects and operations are given as strings. A second,
 * much smaller scene checks that a misspelt field comes back in the error list rather than passing
 * unnoticed.
 */
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/core/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

class UiClassesTest : public UiTest {};

// A scene file with every interface class, configured by field name, and a button whose
// click calls an operation by name.
TEST_F(UiClassesTest, SceneFilesConfigureTheInterfaceByName) {
    auto doc = nlohmann::json::parse(R"([
      {"name": "Canvas", "rect": {},
       "components": [
         {"type": "Canvas", "fields": {"sortingOrder": 3}},
         {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [400, 300],
                                             "matchWidthOrHeight": 1}},
         {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}}],
       "children": [
         {"name": "Title", "rect": {"sizeDelta": [200, 40]},
          "components": [{"type": "Text", "fields": {"text": "你好", "fontSize": 30, "alignment": 4,
                                                     "lineSpacing": 1.5, "supportRichText": false,
                                                     "color": "#FF000080", "raycastTarget": false}}]},
         {"name": "Video", "rect": {}, "components": [{"type": "RawImage", "fields": {"texture": "intro"}}]},
         {"name": "OnOK", "rect": {},
          "components": [
            {"type": "Image", "fields": {"type": 3, "fillMethod": 0, "fillAmount": 0.25, "fillOrigin": 1,
                                         "fillClockwise": false, "preserveAspect": true}},
            {"type": "Button", "fields": {"interactable": true,
              "onClick": [{"target": "Probe", "component": "Probe", "op": "Ping"}]}}]},
         {"name": "Volume", "rect": {},
          "components": [{"type": "Slider", "fields": {"minValue": 1, "maxValue": 5, "value": 9,
                                                       "wholeNumbers": true, "fillRect": "Canvas/Volume/Fill"}},
                         {"type": "EventTrigger"}],
          "children": [{"name": "Fill", "rect": {}}]}]},
      {"name": "Probe", "components": [{"type": "Probe"}]}
    ])");
    // The error list is printed on failure, because a field that was not accepted would otherwise
    // show up only as a puzzling value further down.
    auto built = SceneLoader::Build(doc, "test");
    EXPECT_TRUE(built.errors.empty()) << ::testing::PrintToString(built.errors);
    // The roots are moved out of the build result, so from here on the objects must be reached
    // through the scene, not through built.roots.
    for (auto& root : built.roots) scene->AddRoot(std::move(root));

    GameObject* canvas = scene->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder, 3);
    // The screen is 800 x 600, so 800 / 400 and 600 / 300 both give 2, whichever side
    // matchWidthOrHeight favours.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.f);
    EXPECT_FALSE(canvas->GetComponent<CanvasGroup>()->interactable);

    auto* text = scene->Find("Title")->GetComponent<Text>();
    EXPECT_EQ(text->text, "你好");
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(text->lineSpacing, 1.5f);
    EXPECT_FALSE(text->supportRichText);
    EXPECT_FALSE(text->raycastTarget);
    // The last two hex digits are the alpha: 80 in hex is 128 of 255.
    EXPECT_EQ(text->color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(scene->Find("Video")->GetComponent<RawImage>()->texture, "intro");

    auto* image = scene->Find("OnOK")->GetComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillAmount, 0.25f);
    // Origin 1 is read together with the fill method: for a horizontal fill it means the right
    // edge.
    EXPECT_EQ(image->fillOrigin, Image::Right);
    EXPECT_FALSE(image->fillClockwise);
    EXPECT_TRUE(image->preserveAspect);

    auto* button = scene->Find("OnOK")->GetComponent<Button>();
    // The file switched the group off, so it is switched on again before the press that has to
    // reach Probe's Ping.
    canvas->GetComponent<CanvasGroup>()->interactable = true;
    button->Press();
    EXPECT_EQ(Probe::Journal().back(), "p:Ping");

    auto* slider = scene->Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider->value(), 5.f);  // clamped when enabled
    EXPECT_EQ(slider->fillRect.Get(), RT(scene->Find("Fill")));
    // The fill's right anchor is the value's place in the range: (5 - 1) / (5 - 1) = 1, a full
    // bar. The unclamped 9 would have given 2.
    EXPECT_EQ(RT(scene->Find("Fill"))->anchorMax.x, 1.f);
}

// The loader reports a bad field in its result, so the test can count exactly one error and look
// for the field's name in its text.
TEST_F(UiClassesTest, UnknownInterfaceFieldIsAnErrorNamingIt) {
    auto doc = nlohmann::json::parse(
        R"([{"name": "B", "rect": {}, "components": [{"type": "Button", "fields": {"onTap": []}}]}])");
    auto built = SceneLoader::Build(doc, "test");
    ASSERT_EQ(built.errors.size(), 1u);
    EXPECT_NE(built.errors[0].find("onTap"), std::string::npos);
}

}  // namespace
}  // namespace wl::test
