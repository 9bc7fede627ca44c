/*
 * Runs bundles through their whole life, from loading to unloading, with the archive kept in
 * memory. A typical test stores the fixture's files in `reader->files` under a path, loads that
 * path, instantiates the model and steps frames to let deferred work happen. Probe components
 * write what happens to them into one shared journal, so a test that counts entries clears it
 * first. What outlives an unload is watched through handles, weak pointers and the count of living
 * bundles.
 */
#include <algorithm>

#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/MeshRenderer.h"
#include "tests/support/BundleTestSupport.h"

namespace wl::test {
namespace {

class AssetBundleTest : public BundleTest<MemoryArchiveReader> {
protected:
    // Entries must match whole: "root:Say splash" is not counted when "root:Say" is asked for.
    size_t Count(const std::string& entry) const {
        return static_cast<size_t>(
            std::count(Probe::Journal().begin(), Probe::Journal().end(), entry));
    }
};

TEST_F(AssetBundleTest, LoadsOnAWorkerAndFinishesOnTheMainThread) {
    reader->files["/data/shark"] = BundleFixture::Story().Files();
    auto request = AssetBundle::LoadFromFileAsync("/data/shark");
    EXPECT_FALSE(request->isDone) << "never in the frame that asked";
    bool finishedInFrame = false;
    // The flag is computed inside the callback, so it proves that `isDone` and full progress were
    // already set when subscribers ran. It stays false if the callback is never called.
    request->completed.Subscribe(
        [&](AsyncOperation* op) { finishedInFrame = op->isDone && op->progress == 1.f; });
    // The worker ends in its own time, so the number of frames is not known beforehand. The bound
    // of 600 turns a load that hangs into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !request->isDone; ++i) Frames(1);
    ASSERT_TRUE(request->isDone);
    EXPECT_TRUE(finishedInFrame);
    ASSERT_NE(request->assetBundle, nullptr) << request->error;
    AssetBundle& bundle = *request->assetBundle;
    EXPECT_EQ(bundle.name(), "shark");
    EXPECT_EQ(bundle.path(), "/data/shark");
    EXPECT_TRUE(bundle.Contains("shark"));
    EXPECT_TRUE(bundle.Contains("SharkSkin"));
    // The expected total is the size of the one sound, so the bundle's description of its tree
    // must not be counted as media.
    EXPECT_EQ(bundle.mediaBytes(), BundleFixture::Story().media["media/roar.wav"].size());
    EXPECT_FALSE(Logged("E "));
}

TEST_F(AssetBundleTest, AssetsLoadByNameAndKind) {
    // 1600 samples at 8000 Hz are 0.2 s of sound. The count differs from the 800 that `Story()`
    // gives by default, so a fixed length would be noticed.
    reader->files["/data/shark"] = BundleFixture::Story(1600).Files();
    auto bundle = Load("/data/shark")->assetBundle;
    ASSERT_NE(bundle, nullptr);
    EXPECT_NE(bundle->LoadAsset("shark"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Shark"), nullptr) << "by asset name, not object name";
    EXPECT_EQ(bundle->LoadAsset("SharkSkin"), nullptr) << "a material is no model";
    // Name and type must both fit. The same name that gave null as a model gives the material
    // here, and the two mixed-up requests at the end give null rather than an object of the wrong
    // type.
    auto skin = bundle->LoadAsset<Material>("SharkSkin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->color(), (Color{0.2f, 0.4f, 0.6f, 1}));
    auto roar = bundle->LoadAsset<AudioClip>("media/roar.wav");
    ASSERT_NE(roar, nullptr);
    EXPECT_EQ(roar->frequency, 8000);
    EXPECT_EQ(roar->samples, 1600);
    EXPECT_TRUE(roar->file.empty()) << "held in memory, never written out";
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("SharkSkin"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Material>("media/roar.wav"), nullptr);
}

TEST_F(AssetBundleTest, InstancesWakeAtOnceStartNextFrameAndResolveInsideTheirTree) {
    reader->files["/data/shark"] = BundleFixture::Story().Files();
    auto bundle = Load("/data/shark")->assetBundle;
    ASSERT_NE(bundle, nullptr);
    auto model = bundle->LoadAsset("shark");
    auto holder = std::make_unique<GameObject>("ModelRoot");
    // The scene takes ownership and `holder` is empty afterwards, so the returned pointer is the
    // one to use.
    GameObject* parent = scene->AddRoot(std::move(holder));

    // Cleared here so that the counts below cover just these two instances.
    Probe::Journal().clear();
    GameObject* a = AssetBundle::Instantiate(model, parent);
    GameObject* b = AssetBundle::Instantiate(model, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(scene->roots().back().get(), b) << "a root of the active scene";
    // No frame has run since the two calls, so both Awake entries must come from inside
    // `Instantiate`.
    EXPECT_EQ(Count("root:Awake"), 2u);
    EXPECT_EQ(Count("root:Start"), 0u) << "components start on the next frame";
    Frames(1);
    EXPECT_EQ(Count("root:Start"), 2u);
    EXPECT_EQ(Count("tail:Start"), 2u);

    // Each instance's reference finds its own tail; both draw with the bundle's one material.
    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    ASSERT_TRUE(pa->peer && pb->peer);
    // Each peer is compared with the tail found in its own tree. A reference copied unchanged from
    // the model would point both instances at one object and fail here.
    EXPECT_EQ(pa->peer->gameObject(), a->Find("Body/Tail"));
    EXPECT_EQ(pb->peer->gameObject(), b->Find("Body/Tail"));
    auto* ra = a->Find("Body")->GetComponent<MeshRenderer>();
    auto* rb = b->Find("Body")->GetComponent<MeshRenderer>();
    // These compare identity, not equal content: a material or clip copied for each instance would
    // fail even with the same values. They also show that loading an asset again returns the same
    // object.
    EXPECT_EQ(ra->sharedMaterial, bundle->LoadAsset<Material>("SharkSkin"));
    EXPECT_EQ(ra->sharedMaterial, rb->sharedMaterial);
    EXPECT_EQ(a->GetComponent<AudioSource>()->clip, bundle->LoadAsset<AudioClip>("media/roar.wav"));
    // The instance under a parent and the one at the scene's root both count.
    EXPECT_EQ(bundle->InstanceCount(), 2u);
    EXPECT_FALSE(Logged("E "));
}

// Videos are read from the bundle's bytes like sounds, never from a file.
TEST_F(AssetBundleTest, VideosComeFromTheBundlesBytes) {
    BundleFixture f = BundleFixture::Story();
    f.media["media/intro.mp4"] = ReadFixture("clip-64x48-10fps-2s.mp4");
    // The extra braces round the component make "components" an array holding one object. Without
    // them the JSON library would build the object itself.
    f.Model()["children"].push_back(
        {{"name", "Screen"},
         {"components",
          {{{"type", "VideoPlayer"},
            {"fields", {{"clip", "media/intro.mp4"}, {"playOnAwake", false}}}}}}});
    reader->files["/data/shark"] = f.Files();
    auto bundle = Load("/data/shark")->assetBundle;
    ASSERT_NE(bundle, nullptr);
    auto video = bundle->LoadAsset<VideoClip>("media/intro.mp4");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->width, 64);
    // The tolerance of 0.05 s is half a frame at 10 frames per second.
    EXPECT_NEAR(video->duration, 2, 0.05);
    EXPECT_TRUE(video->file.empty());
    GameObject* shark = AssetBundle::Instantiate(bundle->LoadAsset("shark"));
    EXPECT_EQ(shark->Find("Screen")->GetComponent<VideoPlayer>()->clip, video);
}

// The bundle's controller and clip play on the instance: curves move its tail and the clip's
// event calls an operation of the animator's object.
TEST_F(AssetBundleTest, AnimatorsPlayTheBundlesControllerAndCallItsEvents) {
    reader->files["/data/shark"] = BundleFixture::Story().Files();
    auto bundle = Load("/data/shark")->assetBundle;
    ASSERT_NE(bundle, nullptr);
    // Emptied before the instance exists, so that an event fired too early would also be counted.
    Probe::Journal().clear();
    GameObject* shark = AssetBundle::Instantiate(bundle->LoadAsset("shark"));
    ASSERT_NE(shark, nullptr);
    Frames(3);
    EXPECT_EQ(Count("root:Say splash"), 0u) << "not before 0.1 s";
    // These frames carry the clip past its event. A count of exactly one rejects both a missed
    // event and one repeated on each frame after its time.
    Frames(30);
    EXPECT_EQ(Count("root:Say splash"), 1u);
    const float y = shark->Find("Body/Tail")->transform()->localPosition.y;
    // A range leaves room for the exact moment at which the curve is sampled, yet still shows that
    // the tail has moved.
    EXPECT_GT(y, 0.3f);
    EXPECT_LT(y, 0.8f);
    EXPECT_FALSE(Logged("E "));
}

TEST_F(AssetBundleTest, UnloadWithObjectsDestroysThemAndLetsGoOfTheMedia) {
    reader->files["/data/shark"] = BundleFixture::Story().Files();
    // The count covers bundles beyond this test's own, so the end is compared with this value and
    // not with zero.
    const size_t aliveBefore = AssetBundle::AliveCount();
    auto bundle = Load("/data/shark")->assetBundle;
    ASSERT_NE(bundle, nullptr);
    auto model = bundle->LoadAsset("shark");
    // Handles turn false once their object is destroyed, which raw pointers could not show after
    // the unload.
    Handle<GameObject> first = AssetBundle::Instantiate(model);
    Handle<GameObject> second = AssetBundle::Instantiate(model);
    // A weak pointer watches the clip without keeping it alive. A shared one would make the expiry
    // check below fail.
    std::weak_ptr<AudioClip> clip = bundle->LoadAsset<AudioClip>("media/roar.wav");
    Frames(1);
    ASSERT_TRUE(first && second);
    // An object the app made itself is not the bundle's.
    Handle<GameObject> own = scene->AddRoot(std::make_unique<GameObject>("Own"));

    Probe::Journal().clear();
    bundle->Unload(true);
    EXPECT_TRUE(bundle->unloaded());
    EXPECT_EQ(bundle->LoadAsset("shark"), nullptr);
    // Refusing new loads takes effect at once, but the destruction of the objects is checked only
    // after a frame has run.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(own);
    EXPECT_EQ(Count("root:OnDestroy"), 2u);
    EXPECT_EQ(Count("tail:OnDestroy"), 2u);
    EXPECT_TRUE(clip.expired()) << "nothing holds the bundle's sound any more";
    // The test still holds the model, so a model can outlive its bundle's unload. Instantiating it
    // must then give null and log an error.
    EXPECT_EQ(AssetBundle::Instantiate(model), nullptr);
    EXPECT_TRUE(Logged("E AssetBundle: cannot instantiate 'shark': its bundle is unloaded"));
    // The test's own references to the bundle and the model must both go before counting, since
    // either could keep the bundle alive.
    bundle.reset();
    model.reset();
    EXPECT_EQ(AssetBundle::AliveCount(), aliveBefore);
}

TEST_F(AssetBundleTest, UnloadWithoutObjectsLeavesThemWithWhatTheyUse) {
    reader->files["/data/shark"] = BundleFixture::Story().Files();
    auto bundle = Load("/data/shark")->assetBundle;
    ASSERT_NE(bundle, nullptr);
    Handle<GameObject> shark = AssetBundle::Instantiate(bundle->LoadAsset("shark"));
    bundle->Unload(false);
    // The instance must live through further frames, with its source still holding the whole clip
    // of 800 samples.
    Frames(2);
    ASSERT_TRUE(shark);
    ASSERT_NE(shark->GetComponent<AudioSource>()->clip, nullptr);
    EXPECT_EQ(shark->GetComponent<AudioSource>()->clip->samples, 800);
}

// A failed load is a null bundle and a line naming the file and why, on the main thread.
TEST_F(AssetBundleTest, AFileThatIsNotThereGivesNoBundleAndSaysSo) {
    auto request = Load("/data/none");
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->assetBundle, nullptr);
    // The request carries the bare reason. The log puts the path before it and adds a closing line
    // with the number of problems.
    EXPECT_EQ(request->error, "no such file");
    EXPECT_TRUE(Logged("E AssetBundle /data/none: no such file"));
    EXPECT_TRUE(Logged("E AssetBundle /data/none not loaded: 1 problem(s)"));
}

// A scene change (the engine's reset) in the middle of a load drops the request's finishing
// task; the worker ends alone and frees what it read, and nothing is called late.
TEST_F(AssetBundleTest, AResetDuringALoadDropsItCleanly) {
    // 1 << 18 is 262144 samples, a load big enough that the worker is likely to be still busy when
    // the reset comes.
    reader->files["/data/shark"] = BundleFixture::Story(1 << 18).Files();
    const size_t aliveBefore = AssetBundle::AliveCount();
    std::weak_ptr<AssetBundleCreateRequest> watched;
    {
        auto request = AssetBundle::LoadFromFileAsync("/data/shark");
        // The shared pointer ends with this block. From then on `watched` expires as soon as the
        // engine lets go of the request.
        watched = request;
        Engine::Instance().Reset();
    }
    // These frames give the worker time to end and would run a finishing task that had wrongly
    // survived the reset.
    Frames(30);
    EXPECT_TRUE(watched.expired()) << "only the dropped task held it";
    EXPECT_EQ(AssetBundle::AliveCount(), aliveBefore);
}

TEST_F(AssetBundleTest, WithoutAnInstalledReaderNothingLoads) {
    // The path is not in the reader's files either, so the exact text below shows that the absent
    // reader is reported first, and as the only problem.
    ArchiveReader::Install(nullptr);
    std::vector<std::string> problems;
    EXPECT_EQ(AssetBundle::LoadFromFile("/data/shark", &problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "no archive reader is installed");
}

}  // namespace
}  // namespace wl::test
