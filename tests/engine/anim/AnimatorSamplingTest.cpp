/*
 * Plays small JSON clips on a Body and Arm hierarchy, steps whole frames, and compares the
 * transforms, active flags and materials that result with values worked out by hand. Each test
 * registers a clip, plays it through a one-state controller and reads the objects once the frames
 * have run. The first frame enters the state at time zero, so a sample at t seconds needs one
 * frame more than t times 60. Curve paths are resolved from the animator's own object and the
 * result is kept, which is why the rebinding test has to change the tree under a running animator.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/anim/CurveSampler.h"
#include "platform/engine/world/MeshRenderer.h"
#include "tests/support/AnimatorTestSupport.h"
#include "tests/support/WorldTestSupport.h"

namespace wl::test {
namespace {

// Arm hangs under Body and Body under the model that carries the animator, so the clips address
// them as "Body" and "Body/Arm".
class AnimatorSamplingTest : public AnimatorTest {
protected:
    // The base set-up has to run first, because Body is attached to the model it provides.
    void SetUp() override {
        AnimatorTest::SetUp();
        body = AddObject("Body", model);
        arm = AddObject("Arm", body);
    }
    // One state playing the clip, from the next frame on; `seconds` later it stands there.
    void PlayClipFor(const std::string& clipJson, float seconds) {
        // The clip must exist before the controller is parsed, since the state refers to it by
        // name only.
        auto clip = Clip(clipJson);
        Play(R"({"states": [{"name": "S", "clip": ")" + clip->name + R"("}]})");
        // The extra frame enters the state at time 0; the 0.5 rounds to the nearest frame instead
        // of cutting off. For 0.25 s that is 1 + 15 = 16 frames, and the clip then stands at 15/60
        // s.
        Frames(1 + static_cast<int>(seconds * 60 + 0.5f));
    }
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
};

TEST_F(AnimatorSamplingTest, LinearAndStepKeysOnTransforms) {
    struct Case {
        float at;
        Vector3 position;  // linear 0 -> 2 -> 2 over 1 s
        Vector3 scale;     // step 1, 3 at 0.5
    };
    // At 0.25 the linear curve is a quarter of the way to (2, 0, -1), while the step curve still
    // holds its first key. At 0.5 the step curve already shows the key of that very time, so a key
    // counts from its own time on.
    const Case cases[] = {
        {0, {0, 0, 0}, {1, 1, 1}},          {0.25f, {0.5f, 0, -0.25f}, {1, 1, 1}},
        {0.5f, {1, 0, -0.5f}, {3, 3, 3}},   {0.75f, {1.5f, 0, -0.75f}, {3, 3, 3}},
        {1.5f, {2, 0, -1}, {5, 5, 5}},  // past the end of a one-shot: the last keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        PlayClipFor(R"({"name": "Move", "curves": [
            {"path": "Body/Arm", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [2, 0, -1]]},
            {"path": "Body", "property": "scale", "interpolation": "step", "times": [0, 0.5, 1],
             "values": [[1, 1, 1], [3, 3, 3], [5, 5, 5]]}]})",
                    c.at);
        EXPECT_TRUE(Near(arm->transform()->localPosition, c.position, 2e-3f));
        EXPECT_TRUE(Near(body->transform()->localScale, c.scale));
        // Drops the controller so that the next case enters its state anew at time 0.
        animator->SetController(nullptr);
    }
}

TEST_F(AnimatorSamplingTest, RotationsTurnAtAnEvenRateTheShorterWay) {
    // A quarter turn about y, written both as Euler degrees and as the negated quaternion of
    // its end (the same turn, which a plain blend would take the long way round).
    const char* clips[] = {
        R"({"name": "Euler", "curves": [{"path": "Body", "property": "eulerAngles",
            "times": [0, 1], "values": [[0, 0, 0], [0, 90, 0]]}]})",
        R"({"name": "Quat", "curves": [{"path": "Body", "property": "rotation",
            "times": [0, 1], "values": [[0, 0, 0, 1], [0, -0.70710678, 0, -0.70710678]]}]})",
    };
    for (const char* clip : clips) {
        SCOPED_TRACE(clip);
        // A quarter of the 90 degree turn is 22.5. A straight blend of the quaternions,
        // normalised, would stand at about 21.6 degrees here, so the odd quarter checks the even
        // rate where the halfway point could not.
        PlayClipFor(clip, 0.25f);
        EXPECT_TRUE(SameRotation(body->transform()->localRotation, Transform::Euler(0, 22.5f, 0), 2e-3f));
        // Another half second brings the clip to 0.75 s, and 0.75 * 90 = 67.5.
        Frames(30);
        EXPECT_TRUE(SameRotation(body->transform()->localRotation, Transform::Euler(0, 67.5f, 0), 2e-3f));
        animator->SetController(nullptr);
    }
    // Nearly equal keys still give a unit quaternion.
    const glm::vec4 q = CurveSampler::Slerp({0, 0, 0, 1}, {0, 0.0001f, 0, 1}, 0.5f);
    // The keys are so close that the sine a slerp divides by is almost zero. The dot product is
    // the squared length, which must stay 1.
    EXPECT_NEAR(glm::dot(q, q), 1, 1e-5);
}

TEST_F(AnimatorSamplingTest, ALoopingClipWrapsAround) {
    PlayClipFor(R"({"name": "Bob", "loop": true, "length": 1, "curves": [
        {"path": "Body", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [0, 4, 0]]}]})",
                2.25f);
    // 2.25 s into a 1 s loop is a quarter into the third pass, so y is 4 * 0.25 = 1. The
    // normalized time is not wrapped: it keeps the whole passes and reads 2.25.
    EXPECT_NEAR(body->transform()->localPosition.y, 1, 2e-3);
    EXPECT_NEAR(Normalized(), 2.25f, 1e-3);
}

TEST_F(AnimatorSamplingTest, ActiveFlagsStep) {
    // Values of an active curve may be written as booleans or as numbers; the last key, 1, means
    // true.
    auto clip = Clip(R"({"name": "Blink", "curves": [
        {"path": "Body/Arm", "property": "active", "times": [0, 0.5, 0.9], "values": [true, false, 1]}]})");
    Play(R"({"states": [{"name": "S", "clip": "Blink"}]})");
    Frames(1);
    EXPECT_TRUE(arm->activeSelf());
    // Now at 40/60 = 0.67 s, between the false key at 0.5 and the true key at 0.9.
    Frames(40);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_FALSE(arm->activeInHierarchy());
    // At 1.0 s the last key holds. The animator sits on the model, above the arm, so it keeps
    // running while the arm is off and can switch it on again.
    Frames(20);
    EXPECT_TRUE(arm->activeSelf());
}

TEST_F(AnimatorSamplingTest, MaterialPropertiesChangeTheRenderersOwnCopy) {
    // Both renderers start from this one material, which has no "_Color", so a write to the wrong
    // copy would show up either in its values or in the other renderer.
    auto shared = std::make_shared<Material>();
    shared->SetFloat("_OpacityValue", 1);
    auto* animated = arm->AddComponent<MeshRenderer>();
    animated->sharedMaterial = shared;
    auto* other = body->AddComponent<MeshRenderer>();
    other->sharedMaterial = shared;
    PlayClipFor(R"({"name": "Fade", "curves": [
        {"path": "Body/Arm", "property": "materialFloat", "materialProperty": "_OpacityValue",
         "times": [0, 1], "values": [1, 0]},
        {"path": "Body/Arm", "property": "materialColor", "materialProperty": "_Color",
         "interpolation": "step", "times": [0, 0.5], "values": [[1, 1, 1, 1], [1, 0, 0, 0.5]]}]})",
                0.75f);
    // At 0.75 s the linear float has gone from 1 to 0.25, and the step colour has shown its second
    // key since 0.5.
    EXPECT_NEAR(animated->drawnMaterial()->GetFloat("_OpacityValue"), 0.25f, 2e-3);
    EXPECT_EQ(animated->drawnMaterial()->GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
    // The shared material, and the renderer that draws with it, are untouched.
    EXPECT_EQ(shared->GetFloat("_OpacityValue"), 1);
    EXPECT_FALSE(shared->HasProperty("_Color"));
    EXPECT_EQ(other->drawnMaterial(), shared);
}

TEST_F(AnimatorSamplingTest, MissingTargetsWarnOnceAndTheRestPlays) {
    // Two of the three curves cannot be bound: the path Body/Leg does not exist, and Body has no
    // MeshRenderer.
    PlayClipFor(R"({"name": "Partly", "loop": true, "length": 1, "curves": [
        {"path": "Body/Leg", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [1, 1, 1]]},
        {"path": "Body", "property": "materialFloat", "materialProperty": "_Glow", "times": [0], "values": [1]},
        {"path": "Body", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [4, 0, 0]]}]})",
                2.5f);
    // 2.5 s is halfway through the third pass, so x is 4 * 0.5 = 2. Some 150 frames and two wraps
    // have gone by, yet each warning below is logged once.
    EXPECT_NEAR(body->transform()->localPosition.x, 2, 2e-3);
    EXPECT_EQ(Lines("W Animator on 'Model': clip 'Partly' animates 'Body/Leg', which is not under it"), 1);
    EXPECT_EQ(Lines("material property '_Glow' of 'Model/Body', which has no MeshRenderer"), 1);
}

TEST_F(AnimatorSamplingTest, CurvesBindAgainForANewControllerOrOnRebind) {
    PlayClipFor(R"({"name": "Left", "curves": [
        {"path": "Body", "property": "position", "times": [0], "values": [[-1, 0, 0]]}]})",
                0);
    EXPECT_EQ(body->transform()->localPosition.x, -1);
    // The tree changes below the animator: a new object of a bound path counts after Rebind.
    Destroy(body);
    // From here on body points to a destroyed object; the rest of the test uses its replacement.
    Frames(1);
    GameObject* again = AddObject("Body", model);
    Frames(1);
    // The new Body has the right path but stays at 0, because a running animator does not look its
    // paths up again each frame.
    EXPECT_EQ(again->transform()->localPosition.x, 0);
    animator->Rebind();
    Frames(1);
    EXPECT_EQ(again->transform()->localPosition.x, -1);
    // A new controller binds its curves by itself, with no call to Rebind.
    PlayClipFor(R"({"name": "Right", "curves": [
        {"path": "Body", "property": "position", "times": [0], "values": [[1, 0, 0]]}]})",
                0);
    EXPECT_EQ(again->transform()->localPosition.x, 1);
}

TEST_F(AnimatorSamplingTest, SeveralAnimatorsPlayTheirOwnTimes) {
    GameObject* second = AddObject("Second");
    GameObject* secondBody = AddObject("Body", second);
    auto* other = second->AddComponent<Animator>();
    const std::string clip = R"({"name": "Slide", "curves": [
        {"path": "Body", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [6, 0, 0]]}]})";
    // Registered before the controller that names it.
    Clip(clip);
    const std::string controller = R"({"states": [{"name": "S", "clip": "Slide"}]})";
    // No frame runs between this and PlayClipFor below, so both animators enter their states in
    // the same frame.
    other->SetController(Controller(controller));
    other->speed = 0.5f;
    PlayClipFor(clip, 0.5f);
    // Both run for 0.5 s: full speed gives 6 * 0.5 = 3, half speed gives 6 * 0.25 = 1.5. The path
    // "Body" is the same for both and leads each animator to its own child.
    EXPECT_NEAR(body->transform()->localPosition.x, 3, 2e-2);
    EXPECT_NEAR(secondBody->transform()->localPosition.x, 1.5f, 2e-2);
}

}  // namespace
}  // namespace wl::test
