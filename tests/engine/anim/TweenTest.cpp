/*
 * Runs tweens through the engine's frame loop at 60 fps and checks values, callbacks and lifetime.
 * A tween is started through Tweens, adjusted by chained setters, and then moved on by Frames
 * until it completes, is killed or loses its target. Unlike an animator state, a tween started
 * between frames already advances in the first frame, so n frames mean n/60 s. The engine holds
 * running tweens in one list, which some tests clear or count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/anim/Tweens.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

// A component with a colour field, as images and texts have.
class Tinted : public Component {
    WL_COMPONENT(Tinted, Component)
public:
    // Tweens get the address of this field along with the component, so they have to stop when the
    // component is destroyed.
    wl::Color color;
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto go = std::make_unique<GameObject>("Button");
        tinted = go->AddComponent<Tinted>();
        // Only the owning pointer moves into the scene; the object stays where it is, so tinted
        // remains valid.
        button = scene->AddRoot(std::move(go));
    }
    // Has no target object, so nothing but completion, Kill or Clear ends it. The getter supplies
    // the start value, the setter receives each new one.
    std::shared_ptr<Tween> ValueTween(float to, float duration) {
        return Tweens::Value(nullptr, [this] { return value; }, [this](float v) { value = v; },
                             to, duration);
    }
    GameObject* button = nullptr;
    Tinted* tinted = nullptr;
    float value = 0;
};

struct Timing {
    Ease ease;
    int frames;  // at 60 fps, after a 0.5 s delay, of a 1 s tween from 0 to 10
    float expected;
};

TEST_F(TweenTest, DelayThenEasedProgress) {
    // The delay takes 30 frames. At frame 45 the tween is at 0.25, and InOutQuad gives 10 * 0.125
    // = 1.25. OutBack passes 10 on its way, and frame 120 lies beyond the end at 90.
    const Timing table[] = {
        {Ease::Linear, 15, 0},     {Ease::Linear, 60, 5},    {Ease::Linear, 75, 7.5f},
        {Ease::OutQuad, 60, 7.5f}, {Ease::InQuad, 60, 2.5f}, {Ease::InOutQuad, 45, 1.25f},
        {Ease::InCubic, 60, 1.25f}, {Ease::OutCubic, 60, 8.75f}, {Ease::OutBack, 60, 10.876975f},
        {Ease::Linear, 120, 10},
    };
    for (const Timing& t : table) {
        SCOPED_TRACE(::testing::Message() << int(t.ease) << " @" << t.frames);
        // Most rows stop before their tween ends; a leftover one would go on writing to the same
        // value.
        Engine::Instance().tweens().Clear();
        value = 0;
        ValueTween(10, 1)->SetDelay(0.5f)->SetEase(t.ease);
        Frames(t.frames);
        EXPECT_NEAR(value, t.expected, 2e-3);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    ValueTween(10, 1);
    // Halfway through, OutQuad gives 0.75, where a linear tween would give 5.
    Frames(30);
    EXPECT_NEAR(value, 7.5f, 2e-3);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    ValueTween(10, 1)->SetDelay(0.5f)->SetEase(Ease::Linear);
    Frames(15);
    value = 6;  // changed while the tween still waits
    Frames(45);  // halfway through
    // From 6, halfway to 10 is 8. Had the start been read at creation, this would be 5.
    EXPECT_NEAR(value, 8, 2e-3);
}

TEST_F(TweenTest, CompletesOnceAtTheExactEndValue) {
    int done = 0;
    auto t = ValueTween(3, 0.25f)->OnComplete([&] { ++done; });
    Frames(20);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(t->IsComplete());
    // The tween ended after 15 frames; completing it again must not run the callback a second
    // time.
    t->Kill(true);
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Engine::Instance().tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
    int done = 0;
    auto plain = ValueTween(10, 1)->OnComplete([&] { ++done; });
    Frames(6);
    const float at = value;
    plain->Kill();
    Frames(60);
    EXPECT_EQ(value, at);
    EXPECT_EQ(done, 0);

    auto completing = ValueTween(20, 1)->SetDelay(5)->OnComplete([&] { ++done; });
    // Kill(true) works at once, with no frame and even within the delay: it writes the end value
    // and runs the callback.
    completing->Kill(true);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(completing->IsActive());
}

TEST_F(TweenTest, ScaleColourAndAnchoredPosition) {
    // The flag gives the object a RectTransform, which the cast below relies on.
    auto ui = std::make_unique<GameObject>("Line", true);
    auto* rect = static_cast<RectTransform*>(ui->transform());
    scene->AddRoot(std::move(ui));
    Tweens::Scale(button->transform(), 1.3f, 0.2f);
    Tweens::Color(tinted, &tinted->color, {1, 1, 1, 0}, 0.5f)->SetEase(Ease::Linear);
    Tweens::AnchorPos(rect, {0, -800}, 1)->SetEase(Ease::Linear);
    // At 0.25 s the 0.2 s scale is done, the colour is halfway and the position a quarter of the
    // way.
    Frames(15);
    EXPECT_NEAR(tinted->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, -200, 0.1f);
    EXPECT_EQ(button->transform()->localScale, (Vector3{1.3f, 1.3f, 1.3f}));
}

TEST_F(TweenTest, DiesWithItsTarget) {
    int done = 0;
    auto scale = Tweens::Scale(button->transform(), 2, 1)->OnComplete([&] { ++done; });
    auto fade = Tweens::Fade(tinted, &tinted->color, 0, 1)->OnComplete([&] { ++done; });
    Frames(10);
    Destroy(tinted);
    // The fade belongs to the component and the scale to the transform, so only the fade ends
    // although both sit on the same object.
    Frames(1);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(scale->IsActive());
    Destroy(button);
    // Longer than the 1 s the scale would have needed, so a tween left alive would have completed
    // and raised done.
    Frames(120);
    EXPECT_FALSE(scale->IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Engine::Instance().tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, KillByObjectTakesItsComponentsOnly) {
    auto other = std::make_unique<GameObject>("Other");
    Transform* otherTransform = other->transform();
    scene->AddRoot(std::move(other));
    auto mine = Tweens::Scale(button->transform(), 2, 1);
    auto colour = Tweens::Fade(tinted, &tinted->color, 0, 1);
    auto theirs = Tweens::Scale(otherTransform, 2, 1);
    // Takes in tweens on the object's transform and on its components, and returns how many it
    // killed.
    EXPECT_EQ(Tweens::Kill(button), 2);
    EXPECT_FALSE(mine->IsActive());
    EXPECT_FALSE(colour->IsActive());
    EXPECT_TRUE(theirs->IsActive());
    // Given the transform itself with true, it finishes the tween, so the scale jumps to 2 without
    // a frame.
    EXPECT_EQ(Tweens::Kill(static_cast<const Object*>(otherTransform), true), 1);
    EXPECT_EQ(otherTransform->localScale, (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, TweenStartedOnCompletionBeginsNextFrame) {
    // Declared out here because the callback assigns it and the test reads it afterwards.
    std::shared_ptr<Tween> back;
    ValueTween(1, 0.1f)->SetEase(Ease::Linear)->OnComplete([&] {
        back = ValueTween(0, 0.1f)->SetEase(Ease::Linear);
    });
    Frames(7);  // first completes in frame 6
    ASSERT_TRUE(back);
    // Only frame 7 counts for the second tween: the rest of the frame that created it is not
    // added.
    EXPECT_NEAR(back->Elapsed(), 1 / 60.f, 1e-5);
    Frames(6);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    ValueTween(10, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    // Two loops are one way there and one way back, 30 frames each. After 45 frames the second is
    // half done.
    Frames(45);  // halfway back
    EXPECT_NEAR(value, 5, 2e-3);
    Frames(30);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Engine::Instance().tweens().ActiveCount(), 0);

    // The yoyo has left value at 0, which becomes the start of this tween; -1 means it loops
    // without end.
    auto forever = ValueTween(10, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1);
    Frames(75);  // 2.5 loops: starts at 0 again each loop
    EXPECT_NEAR(value, 5, 2e-3);
    EXPECT_TRUE(forever->IsActive());
}

}  // namespace
}  // namespace wl::test
