#include <gtest/gtest.h>

#include "dialogue/DialogueBase.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/world/Material.h"
#include "scenes/Shark.h"
#include "tests/support/StorySceneTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTestSupport.h"

namespace wl::test {
namespace {

// The shark with its dialogue on the same object, its skin material and the bones the
// effects sit on, on the app's own assets (shaders, particle prefabs).
class SharkTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        UseAppAssets();
        dialogue = model->AddComponent<DialogueBase>();
        GameObject* head = AddObject("shark:head", model);
        lip = AddObject(Shark::kLipBone, head);
        leftEye = AddObject(Shark::kLeftEye, head);
        rightEye = AddObject(Shark::kRightEye, head);
        skin = std::make_shared<Material>();
        skin->SetShader("Legacy Shaders/Self-Illumin/Diffuse");
        script = AddScript<Shark>();
        script->material = skin;
        script->originalTex = Picture("shark.png");
        script->newTex = Picture("shark-sad.png");
        Frames(1);
    }
    static std::shared_ptr<Sprite> Picture(const std::string& file) {
        auto s = std::make_shared<Sprite>();
        s->file = file;
        return s;
    }
    std::string MainTexture() const { return skin->mainTexture().name; }
    float Opacity() const { return skin->GetFloat("_OpacityValue", -1); }
    static int Children(GameObject* go, const std::string& name) {
        int n = 0;
        for (auto& c : go->children()) n += c->name == name;
        return n;
    }

    DialogueBase* dialogue = nullptr;
    GameObject *lip = nullptr, *leftEye = nullptr, *rightEye = nullptr;
    std::shared_ptr<Material> skin;
    Shark* script = nullptr;
};

TEST_F(SharkTest, StartsInItsOwnSkinAndBlowsBubblesWithEveryRoleLine) {
    EXPECT_TRUE(Logged("I Shark::Start"));
    EXPECT_EQ(MainTexture(), "shark.png");
    dialogue->onRoleSpeakStartEvent.Raise();
    dialogue->onRoleSpeakStartEvent.Raise();
    EXPECT_EQ(Lines("I Shark:ChangeTexture(PlayWaterBubbles)"), 2);
    EXPECT_EQ(Children(lip, "Buddle"), 2);
    GameObject* bubbles = lip->Find("Buddle");
    EXPECT_TRUE(Near(bubbles->transform()->localPosition, {0, 0, 0}));
    EXPECT_TRUE(Near(bubbles->transform()->localScale, {1, 1, 1}));
    EXPECT_TRUE(SameRotation(bubbles->transform()->localRotation, {}));
    EXPECT_FALSE(Logged("obl == null"));
    // The bubbles are one-shot effects: gone a few seconds later.
    Until(Time::time() + 3);
    EXPECT_EQ(Children(lip, "Buddle"), 0);
}

TEST_F(SharkTest, WithoutTheLipBoneTheBubblesAreReportedMissing) {
    Destroy(lip);
    Frames(1);
    script->PlayWaterBubbles();
    EXPECT_TRUE(Logged("I Shark::PlayWaterBubbles(obl == null)"));
}

TEST_F(SharkTest, TearsRunFromBothEyesAndTheSkinChanges) {
    script->PlayTears();
    EXPECT_EQ(Children(leftEye, "Tear_L"), 1);
    EXPECT_EQ(Children(rightEye, "Tear_R"), 1);
    script->ChangeTexture();
    EXPECT_EQ(lines.back(), "I Shark:ChangeTexture");
    EXPECT_EQ(MainTexture(), "shark-sad.png");
}

// A story bundle's skins are pictures held in memory: the material draws them from their bytes.
TEST_F(SharkTest, ASkinHeldInMemoryIsDrawnFromItsBytes) {
    // A 2 x 2 PNG's signature and header: all a sprite reads before a renderer decodes it.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0", 29);
    auto bytes = std::make_shared<const std::vector<uint8_t>>(png.begin(), png.end());
    script->newTex = Sprite::FromMemory("media/skin-happy.png", bytes);
    ASSERT_NE(script->newTex, nullptr);
    script->ChangeTexture();
    const TextureRef tex = skin->mainTexture();
    EXPECT_EQ(tex.kind, TextureRef::Kind::Encoded);
    EXPECT_EQ(tex.bytes, bytes);
    EXPECT_EQ(tex.name, "media/skin-happy.png");
    script->Disappear();
    EXPECT_EQ(skin->GetTexture("_EmisMap").bytes, bytes) << "the glow fades the same picture";
}

TEST_F(SharkTest, DisappearingFadesOutInAboutThreeSecondsAndAgainRestartsAtFull) {
    script->Disappear();
    EXPECT_EQ(skin->shader, "Custom/EmisOp");
    EXPECT_TRUE(skin->transparent());
    EXPECT_EQ(skin->GetTexture("_EmisMap").name, "shark-sad.png");
    EXPECT_FLOAT_EQ(Opacity(), 1);
    const double start = Time::time();
    Until(start + 1);
    EXPECT_NEAR(Opacity(), 0.7f, 0.01f);
    script->Disappear();  // again: full opacity, fading anew
    EXPECT_FLOAT_EQ(Opacity(), 1);
    const double again = Time::time();
    Until(again + 3.2);
    EXPECT_TRUE(script->bFading);
    EXPECT_NEAR(Opacity(), 0.04f, 0.01f);
    Until(again + 3.4);
    EXPECT_FALSE(script->bFading);
    const float last = Opacity();
    EXPECT_GE(last, 0);
    Frames(30);
    EXPECT_EQ(Opacity(), last);
}

TEST_F(SharkTest, ADisabledSharkSwitchesShaderButDoesNotFade) {
    script->set_enabled(false);
    script->Disappear();
    EXPECT_EQ(skin->shader, "Custom/EmisOp");
    EXPECT_FALSE(script->bFading);
}

TEST_F(SharkTest, WithoutTheFadingShaderNothingChanges) {
    TempDir bare;  // an asset folder with no shaders at all
    AssetPaths::SetRoot(bare.Path());
    script->Disappear();
    EXPECT_EQ(lines.back(), "I Shark::Disappear::shader no found");
    EXPECT_EQ(skin->shader, "Legacy Shaders/Self-Illumin/Diffuse");
    EXPECT_FALSE(script->bFading);
}

TEST_F(SharkTest, RemovingTheScriptRestoresTheSkinAndStopsTheBubbles) {
    script->ChangeTexture();
    script->Disappear();
    Frames(10);
    Destroy(script);
    Frames(1);
    EXPECT_EQ(skin->shader, "Legacy Shaders/Self-Illumin/Diffuse");
    EXPECT_EQ(MainTexture(), "shark.png");
    EXPECT_FALSE(dialogue->onRoleSpeakStartEvent.HasSubscribers());
    dialogue->onRoleSpeakStartEvent.Raise();
    EXPECT_EQ(Children(lip, "Buddle"), 0);
}

}  // namespace
}  // namespace wl::test
