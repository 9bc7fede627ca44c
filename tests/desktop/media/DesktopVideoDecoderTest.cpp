/*
 * Plays a small clip through a decoder and checks where its pictures end up. The decoder stores a
 * frame in RenderTextures under a name and makes the target show the texture of that name, so name
 * and stored image must agree. The name is found from the player alone, which the second test
 * checks case by case without decoding anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/media/DesktopVideoDecoder.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/MeshRenderer.h"
#include "tests/support/EngineTestSupport.h"
#include "tests/support/MediaFiles.h"

namespace wl {
namespace {

// Where a player's frames go: the texture it names, an image's texture, or the material of a
// mesh it plays on (a screen in a story model).
class DesktopVideoDecoderTest : public test::EngineTest {
protected:
    // The scene owns the object; the returned pointer is valid as long as the scene keeps it.
    GameObject* Add(const std::string& name) {
        return scene->AddRoot(std::make_unique<GameObject>(name, true));
    }
    VideoPlayer* Player(GameObject* target) {
        auto* player = Add("Player")->AddComponent<VideoPlayer>();
        // The player must not start by itself; the time comes from the test's own call to Frame.
        player->playOnAwake = false;
        player->clip = VideoClip::FromFile(test::SourcePath("tests/fixtures/clip-64x48-10fps-2s.mp4"));
        player->renderTarget = target;
        return player;
    }
    RenderTextures textures;
};

TEST_F(DesktopVideoDecoderTest, AMeshTargetShowsTheFramesOnItsOwnMaterial) {
    GameObject* screen = Add("Screen");
    auto* mesh = screen->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    // Kept in a local as well, so the test can look at the shared material after the decoder has
    // changed what this mesh draws.
    mesh->sharedMaterial = shared;
    VideoPlayer* player = Player(screen);
    ASSERT_NE(player->clip, nullptr);
    DesktopVideoDecoder decoder(*player, textures, nullptr, true);
    decoder.Frame(0.5);
    ASSERT_TRUE(decoder.opened());
    // The mesh draws with a material of its own by now, and that one refers to the video by name;
    // the picture itself is found in textures under the same name.
    const TextureRef shown = mesh->drawnMaterial()->mainTexture();
    EXPECT_EQ(shown.kind, TextureRef::Kind::Named);
    EXPECT_EQ(shown.name, "video:Screen");
    const RenderTextures::Entry* frame = textures.Get("video:Screen");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->image.width, 64);
    EXPECT_EQ(frame->image.height, 48);
    EXPECT_EQ(shared->mainTexture().kind, TextureRef::Kind::None)
        << "the other meshes that share the material do not show the video";
}

TEST_F(DesktopVideoDecoderTest, TheTargetNameComesFromTheTextureTheImageOrTheMesh) {
    GameObject* image = Add("Image");
    image->AddComponent<RawImage>();
    GameObject* named = Add("Named");
    // An image that already names a texture keeps it: the frames go to "given", not to
    // "video:Named".
    named->AddComponent<RawImage>()->texture = "given";
    GameObject* mesh = Add("Mesh");
    mesh->AddComponent<MeshRenderer>()->sharedMaterial = std::make_shared<Material>();
    GameObject* plain = Add("Plain");
    struct Case {
        GameObject* target;
        std::string texture;
        std::string name;
    };
    // The player's own targetTexture comes first, as "picked" wins over the mesh. Otherwise the
    // target decides, and an object with neither image nor mesh, or no target, gives an empty
    // name.
    const Case cases[] = {{image, "", "video:Image"}, {named, "", "given"},
                          {mesh, "", "video:Mesh"},   {plain, "", ""},
                          {nullptr, "", ""},          {mesh, "picked", "picked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayer* player = Player(c.target);
        player->targetTexture = c.texture;
        EXPECT_EQ(DesktopVideoDecoder::TargetName(*player), c.name);
    }
}

}  // namespace
}  // namespace wl
