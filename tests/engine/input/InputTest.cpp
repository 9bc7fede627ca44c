/*
 * Feeds raw finger, key and scroll events to the input system and checks what game code sees after
 * each frame. Feeds are queued, and a frame turns them into touch phases, mouse state and key
 * edges. A press and a release fed together are spread over two frames so that neither is lost.
 * The mouse is derived from the fingers, so the tests check the two together. Input state is
 * static, so the table test resets it before each case.
 */
#include <optional>

#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

class InputTest : public UiTest {};

// Since down defaults to true, a Set with only a position is a touch or a move with the finger
// held. Cancel uses neither of the other fields.
struct FingerFeed {
    enum Kind { Set, Cancel } kind;
    Vector2 pos;
    bool down = true;
};
struct Seen {
    std::optional<TouchPhase> phase;  // none: no touch this frame
    Vector2 pos;
    Vector2 delta;
};
// Both lists run in step, one entry for each frame, so expected needs at least as many entries as
// frames. An empty feed list still runs a frame, which is how held touches and leftover queued
// feeds are observed.
struct PhaseCase {
    const char* name;
    std::vector<std::vector<FingerFeed>> frames;  // feeds before each frame
    std::vector<Seen> expected;                   // finger 3 seen after each frame
};

TEST_F(InputTest, FeedsBecomePhasesFrameByFrame) {
    using P = TouchPhase;
    const FingerFeed down0{FingerFeed::Set, {0, 0}, true};
    // A finger shows one phase a frame, and feeds that don't fit wait. In the last case the
    // release takes frame 1, so the press at (9, 9) appears in frame 2, which feeds nothing
    // itself. Moves do merge: (3, 0) then (7, 2) is one Moved with a delta of (7, 2) from the
    // frame before.
    const PhaseCase cases[] = {
        {"press and release fed in one frame",
         {{down0, {FingerFeed::Set, {0, 0}, false}}, {}, {}},
         {{P::Began, {0, 0}, {}}, {P::Ended, {0, 0}, {}}, {std::nullopt, {}, {}}}},
        {"held still",
         {{down0}, {}, {{FingerFeed::Set, {0, 0}, false}}},
         {{P::Began, {0, 0}, {}}, {P::Stationary, {0, 0}, {}}, {P::Ended, {0, 0}, {}}}},
        {"moves accumulate within a frame",
         {{down0}, {{FingerFeed::Set, {3, 0}}, {FingerFeed::Set, {7, 2}}}, {}},
         {{P::Began, {0, 0}, {}}, {P::Moved, {7, 2}, {7, 2}}, {P::Stationary, {7, 2}, {}}}},
        {"a move fed with the press waits a frame",
         {{down0, {FingerFeed::Set, {5, 0}}}, {}},
         {{P::Began, {0, 0}, {}}, {P::Moved, {5, 0}, {5, 0}}}},
        {"release carries the last movement",
         {{down0}, {{FingerFeed::Set, {4, 4}, false}}},
         {{P::Began, {0, 0}, {}}, {P::Ended, {4, 4}, {4, 4}}}},
        {"cancel",
         {{down0}, {{FingerFeed::Cancel, {}}}, {}},
         {{P::Began, {0, 0}, {}}, {P::Canceled, {0, 0}, {}}, {std::nullopt, {}, {}}}},
        {"release and press again in one frame",
         {{down0}, {{FingerFeed::Set, {0, 0}, false}, {FingerFeed::Set, {9, 9}, true}}, {}},
         {{P::Began, {0, 0}, {}}, {P::Ended, {0, 0}, {}}, {P::Began, {9, 9}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with the finger still down, which would otherwise carry over into the
        // next one.
        Input::Reset();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            for (const auto& feed : c.frames[f]) {
                if (feed.kind == FingerFeed::Cancel) Input::CancelFinger(3);
                else Input::SetFinger(3, feed.pos, feed.down);
            }
            Frames(1);
            SCOPED_TRACE("frame " + std::to_string(f));
            const Seen& e = c.expected[f];
            if (!e.phase) {
                EXPECT_EQ(Input::touchCount(), 0);
                continue;
            }
            // Stops here on a wrong count, since GetTouch(0) needs a touch to return.
            ASSERT_EQ(Input::touchCount(), 1);
            Touch t = Input::GetTouch(0);
            EXPECT_EQ(t.fingerId, 3);
            EXPECT_EQ(t.phase, *e.phase);
            EXPECT_EQ(t.position, e.pos);
            EXPECT_EQ(t.deltaPosition, e.delta);
        }
    }
}

TEST_F(InputTest, MouseFollowsTheFirstFingerAndHoldsUntilTheLastLifts) {
    Input::SetFinger(0, {10, 10}, true);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::SetFinger(1, {50, 50}, true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The button was already held by finger 0, so a second finger makes no new press and doesn't
    // pull the mouse away.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));

    Input::SetFinger(0, {10, 10}, false);
    Frames(1);
    // Finger 1 is still down, so lifting the first finger doesn't release the button.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The lifted finger still counts as a touch in the frame that reports its end. One more frame
    // drops it, and only then does the mouse pass to finger 1.
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), (Vector2{50, 50}));
    Input::SetFinger(1, {60, 40}, false);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The mouse takes the position fed with the release and keeps it after the last finger has
    // gone.
    EXPECT_EQ(Input::mousePosition(), (Vector2{60, 40}));
}

TEST_F(InputTest, HoverMovesTheMouseWithoutATouch) {
    // The finger was never pressed, so its position reaches the mouse while no touch begins.
    Input::SetFinger(0, {120, 80}, false);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{120, 80}));
}

TEST_F(InputTest, KeyPressAndReleaseInOneFrameSpanTwoFrames) {
    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::Escape, false);
    Input::SetKey(KeyCode::Return, true);
    // Finger 1 shares its number with Escape and must not wait behind it.
    Input::SetFinger(static_cast<int>(KeyCode::Escape), {1, 1}, true);
    // Each key and finger has its own place in line: the release of Escape waits for the next
    // frame, but Return and the finger get through in this one.
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::anyKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    // The up edge lasts a single frame, just as the down edge does.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, RepeatedKeyStateIsNoNewEdge) {
    Input::SetKey(KeyCode::Space, true);
    Frames(1);
    // Edges come from a change of state, so feeding the same state again, as key repeat does,
    // leaves the key held without a new press.
    Input::SetKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, ResetDropsQueuedFeedsAndState) {
    Input::SetKey(KeyCode::Space, true);
    Input::SetFinger(0, {1, 1}, true);
    Frames(1);
    // This release is still queued when Reset runs. If it survived, the next frame would show an
    // ended touch and a mouse button going up.
    Input::SetFinger(0, {1, 1}, false);
    Input::Reset();
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ScrollLastsOneFrame) {
    Input::AddScroll({0, 1});
    // Scroll fed before one frame adds up, 1 + 2 = 3, and the next frame starts again from zero.
    Input::AddScroll({0, 2});
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));
}

}  // namespace
}  // namespace wl::test
