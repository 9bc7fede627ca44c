/*
 * Drives the carousel model without a screen and compares positions, selection and callbacks with
 * numbers worked out by hand. Create takes the geometry and InitWithStoryData fills the strip;
 * Drag then moves the cells and tracks a neighbour as candidate for the slot, and after EndDrag
 * the Update calls glide the chosen cell into place. The layouts run in opposite directions:
 * forward is negative movement on the Pad, where positions rise along the list, and positive
 * movement on the Phone, where they fall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/StoryScrollModel.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

using Layout = StoryScrollLayout;

// Pad: cells 480 wide with the default gap 40, the strip centred on its pivot. Phone: cells
// 400 high with the default gap 30, so Y = 500 + 400 + 30 = 930 and the slot is at 730.
StoryScrollModel::Config ConfigFor(Layout layout, float viewLength) {
    // The fourth value is the glide speed in units per second. The view is centred on the origin
    // along the scrolling axis, so viewLength extends it equally both ways.
    if (layout == Layout::Pad)
        return {Layout::Pad, 480, 40, 2048, {-viewLength / 2, -200, viewLength, 400}};
    return {Layout::Phone, 400, 30, 256, {-540, -viewLength / 2, 1080, viewLength}};
}

// Collects what the model reports. The callbacks capture this, so a recorder must not move or go
// away while the model can still call it. Tests attach it after Built, so reports made during
// setup are not counted.
struct Recorder {
    std::vector<int> selected;
    struct Progress {
        int idx;
        float p;
        bool postive;
    };
    std::vector<Progress> progress;
    void Attach(StoryScrollModel& m) {
        m.onSelected = [this](int i) { selected.push_back(i); };
        m.onSelectedProgress = [this](int i, float p, bool f) { progress.push_back({i, p, f}); };
    }
};

StoryScrollModel Built(Layout layout, int n, float viewLength) {
    StoryScrollModel m;
    m.Create(ConfigFor(layout, viewLength), n);
    EXPECT_TRUE(m.InitWithStoryData(n));
    return m;
}

std::vector<float> Positions(const StoryScrollModel& m) {
    std::vector<float> out;
    for (const auto& c : m.cellList()) out.push_back(c.pos);
    return out;
}
std::vector<int> Stories(const StoryScrollModel& m) {
    std::vector<int> out;
    for (const auto& c : m.cellList()) out.push_back(c.Idx);
    return out;
}
// Story shown by the glide target, or −1.
int TargetStory(const StoryScrollModel& m) {
    // The glide target is a cell, not a story, because several cells show the same story when
    // there are few. The cell is looked up to learn which story it shows now.
    const auto* c = m.FindCell(m.autoScrollingTo());
    return c ? c->Idx : -1;
}

struct BuildCase {
    const char* name;
    Layout layout;
    int n;
    float viewLength;
    bool wraps;
    std::vector<float> positions;
    std::vector<int> stories;
    int targetStory;  // −1: no glide target
};

class CarouselBuild : public ::testing::TestWithParam<BuildCase> {};

// Positions can be compared exactly, as whole numbers of this size have no rounding error in a
// float.
TEST_P(CarouselBuild, PlacesCellsAndShowsStoryZeroInTheSlot) {
    const BuildCase& c = GetParam();
    StoryScrollModel m = Built(c.layout, c.n, c.viewLength);
    EXPECT_EQ(m.enableCycleScrolling(), c.wraps);
    EXPECT_TRUE(m.enableDrag());
    EXPECT_EQ(m.selectedIdx(), 0);
    EXPECT_EQ(Positions(m), c.positions);
    EXPECT_EQ(Stories(m), c.stories);
    EXPECT_EQ(TargetStory(m), c.targetStory);
}

// Pad cells lie 480 + 40 = 520 apart. Three fit into 2000 with story 0 at 0, while the five
// wrapping cells run from -1000 to 1080, which leaves story 0 at 40, slightly off the slot. With
// two stories the same five cells repeat them. Phone cells lie 430 apart, downwards from the slot
// at 730, and a wrapping strip has story 7 one pitch above it, at 1160.
INSTANTIATE_TEST_SUITE_P(
    BothLayouts, CarouselBuild,
    ::testing::Values(
        BuildCase{"PadThreeCellsFit", Layout::Pad, 3, 2000, false, {-520, 0, 520}, {2, 0, 1}, -1},
        BuildCase{"PadWrapsWithFiveCells", Layout::Pad, 8, 1080, true,
                  {-1000, -480, 40, 560, 1080}, {6, 7, 0, 1, 2}, 0},
        BuildCase{"PadFewStoriesRepeat", Layout::Pad, 2, 800, true,
                  {-1000, -480, 40, 560, 1080}, {0, 1, 0, 1, 0}, 0},
        BuildCase{"PhoneFits", Layout::Phone, 2, 1000, false, {730, 300}, {0, 1}, -1},
        BuildCase{"PhoneWrapsWithTwoExtraCells", Layout::Phone, 8, 1000, true,
                  {1160, 730, 300, -130, -560, -990}, {7, 0, 1, 2, 3, 4}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A band is the stretch in which a neighbour counts as approaching the slot. On the Phone, 730 -
// 400 = 330 and 730 + 400 = 1130, so the two bands meet at the slot.
TEST(CarouselBands, AreOneCellLongAndEndAtTheSlot) {
    struct Case {
        Layout layout;
        float pmin, pmax, nmin, nmax, glide;
        const char* logLine;
    };
    for (const Case& c : {Case{Layout::Pad, 0, 480, -480, 0, 0, "pmax=480,pmin=0,nmax=0,nmin=-480"},
                          Case{Layout::Phone, 330, 730, 730, 1130, 730,
                               "pmax=730,pmin=330,nmax=1130,nmin=730"}}) {
        test::LogCapture log;
        StoryScrollModel m;
        m.Create(ConfigFor(c.layout, 1000), 8);
        EXPECT_EQ(m.postiveProgressMin(), c.pmin);
        EXPECT_EQ(m.postiveProgressMax(), c.pmax);
        EXPECT_EQ(m.nagtiveProgressMin(), c.nmin);
        EXPECT_EQ(m.nagtiveProgressMax(), c.nmax);
        EXPECT_EQ(m.GlideTarget(), c.glide);
        EXPECT_EQ(log.Count(LogLevel::Info, c.logLine), 1);
    }
}

// Before InitWithStoryData the Pad has nothing selected and begins its strip with the last story,
// 7 of 8, while the Phone begins with story 0 for both.
TEST(CarouselCreation, StartsWithLayoutIndices) {
    StoryScrollModel pad, phone;
    pad.Create(ConfigFor(Layout::Pad, 1080), 8);
    phone.Create(ConfigFor(Layout::Phone, 1000), 8);
    EXPECT_EQ(pad.selectedIdx(), -1);
    EXPECT_EQ(pad.firstCellIdx(), 7);
    EXPECT_EQ(phone.selectedIdx(), 0);
    EXPECT_EQ(phone.firstCellIdx(), 0);
    // The rectangle reaches from -500 up to 930, the Y worked out above ConfigFor.
    EXPECT_EQ(phone.localRect(), (Rect{-540, -500, 1082, 1430}));
}

// With no stories the strip stays empty, and IndexLoop must answer 0 instead of taking a remainder
// by zero.
TEST(CarouselCreation, RefusesAnEmptyCatalogue) {
    StoryScrollModel m;
    m.Create(ConfigFor(Layout::Pad, 1080), 0);
    EXPECT_FALSE(m.InitWithStoryData(0));
    EXPECT_TRUE(m.cellList().empty());
    EXPECT_EQ(m.IndexLoop(-1), 0);
}

TEST(CarouselIndexLoop, WrapsBothWays) {
    StoryScrollModel m = Built(Layout::Pad, 8, 1080);
    // In C++ -9 % 8 is -1, so a negative remainder has to be raised by 8 to give 7.
    for (auto [in, out] : std::vector<std::pair<int, int>>{{-1, 7}, {8, 0}, {-9, 7}, {17, 1}, {3, 3}})
        EXPECT_EQ(m.IndexLoop(in), out) << in;
}

// The field d is a single drag from the built position, and start is where the candidate stood
// when it was picked.
struct BandCase {
    const char* name;
    Layout layout;
    float d;
    int candidateStory;
    float start;
};

class CarouselBandEntry : public ::testing::TestWithParam<BandCase> {};

TEST_P(CarouselBandEntry, TheNeighbourInTheDirectionsBandBecomesTheCandidate) {
    const BandCase& c = GetParam();
    StoryScrollModel m = Built(c.layout, 8, c.layout == Layout::Pad ? 1080 : 1000);
    m.Drag(c.d);
    const auto* cand = m.FindCell(m.progressCell());
    ASSERT_NE(cand, nullptr);
    EXPECT_EQ(cand->Idx, c.candidateStory);
    EXPECT_EQ(m.progressLast(), c.start);
}

// On the Pad, story 1 moves from 560 to 460, inside 0 to 480, and story 7 from -480 to -380. On
// the Phone, story 1 climbs from 300 to 350 and story 7 drops from 1160 to 1110.
INSTANTIATE_TEST_SUITE_P(
    BothLayouts, CarouselBandEntry,
    ::testing::Values(BandCase{"PadForward", Layout::Pad, -100, 1, 460},
                      BandCase{"PadBackward", Layout::Pad, 100, 7, -380},
                      BandCase{"PhoneForward", Layout::Phone, 50, 1, 350},
                      BandCase{"PhoneBackward", Layout::Phone, -50, 7, 1110}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarouselBandEntry, ZeroMovementLooksAtTheBackwardBand) {
    StoryScrollModel m = Built(Layout::Pad, 8, 1080);
    m.Drag(100);   // story 7 becomes the candidate at −380
    m.Drag(-50);   // it moved back past its start: arrived; story 7 rests inside the backward band
    ASSERT_EQ(m.progressCell(), -1);
    // Both bands are occupied now, with story 0 at 90 in the forward one and story 7 at -430 in
    // the backward one. Picking 7 shows that a movement of 0 counts as backward.
    m.Scrolling(0);
    const auto* cand = m.FindCell(m.progressCell());
    ASSERT_NE(cand, nullptr);
    EXPECT_EQ(cand->Idx, 7);
}

// The first drag brings the candidate into its band and the second moves it on, because the step
// that picks a candidate reports no progress yet.
struct DragCase {
    const char* name;
    Layout layout;
    std::vector<float> drags;
    float progress;
    bool postive;
    int selected;
    int candidateStory;
};

class CarouselProgress : public ::testing::TestWithParam<DragCase> {};

TEST_P(CarouselProgress, FollowsTheCandidateAndSwitchesPastHalfWay) {
    const DragCase& c = GetParam();
    StoryScrollModel m = Built(c.layout, 8, c.layout == Layout::Pad ? 1080 : 1000);
    Recorder rec;
    rec.Attach(m);
    for (float d : c.drags) m.Drag(d);
    ASSERT_EQ(rec.progress.size(), c.drags.size());
    // Story 1 at 460 would already give 1 - 460 / 480, about 0.04, yet the picking step reports
    // exactly 0.
    EXPECT_FLOAT_EQ(rec.progress.front().p, 0);  // at its starting position
    EXPECT_NEAR(rec.progress.back().p, c.progress, 1e-5);
    EXPECT_EQ(rec.progress.back().postive, c.postive);
    EXPECT_EQ(rec.progress.back().idx, c.candidateStory);
    EXPECT_EQ(m.selectedIdx(), c.selected);
    EXPECT_EQ(TargetStory(m), c.selected);
    // Passing half way changes selectedIdx at once, but onSelected waits until the glide has
    // ended.
    EXPECT_TRUE(rec.selected.empty());
}

// Pad forward: 560 - 300 = 260 gives 1 - 260 / 480, about 0.46, and keeps story 0, while 560 - 330
// = 230 gives about 0.52 and selects story 1. Phone backward: 1160 - 200 = 960 gives (1130 - 960)
// / 400 = 0.425, and 40 units more give 0.525.
INSTANTIATE_TEST_SUITE_P(
    BothLayouts, CarouselProgress,
    ::testing::Values(
        DragCase{"PadForwardBeforeHalf", Layout::Pad, {-100, -200}, 1 - 260.f / 480, true, 0, 1},
        DragCase{"PadForwardPastHalf", Layout::Pad, {-100, -230}, 1 - 230.f / 480, true, 1, 1},
        DragCase{"PadBackwardBeforeHalf", Layout::Pad, {100, 130}, 230.f / 480, false, 0, 7},
        DragCase{"PadBackwardPastHalf", Layout::Pad, {100, 150}, 250.f / 480, false, 7, 7},
        DragCase{"PhoneForwardBeforeHalf", Layout::Phone, {50, 150}, 0.425f, true, 0, 1},
        DragCase{"PhoneForwardPastHalf", Layout::Phone, {50, 190}, 0.525f, true, 1, 1},
        DragCase{"PhoneBackwardBeforeHalf", Layout::Phone, {-50, -150}, 0.425f, false, 0, 7},
        DragCase{"PhoneBackwardPastHalf", Layout::Phone, {-50, -190}, 0.525f, false, 7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

class CarouselRelease : public ::testing::TestWithParam<DragCase> {};

// A release before half way glides back to story 0 and still reports that one selection.
TEST_P(CarouselRelease, GlidesIntoTheSlotAndReportsOneSelection) {
    const DragCase& c = GetParam();
    StoryScrollModel m = Built(c.layout, 8, c.layout == Layout::Pad ? 1080 : 1000);
    Recorder rec;
    rec.Attach(m);
    m.BeginDrag();
    for (float d : c.drags) m.Drag(d);
    m.EndDrag();
    // The limit of 600 frames, ten seconds of model time, makes a glide that does not arrive fail
    // the next check instead of hanging the test.
    for (int frame = 0; frame < 600 && m.autoScrolling(); ++frame) m.Update(1.f / 60);
    EXPECT_FALSE(m.autoScrolling());
    EXPECT_EQ(rec.selected, std::vector<int>{c.selected});
    EXPECT_EQ(m.progressCell(), -1);
    const auto* target = m.FindCell(m.autoScrollingTo());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Idx, c.selected);
    EXPECT_FLOAT_EQ(target->pos, m.GlideTarget());
}

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, CarouselRelease,
    ::testing::Values(DragCase{"PadAt46Percent", Layout::Pad, {-100, -200}, 0, true, 0, 1},
                      DragCase{"PadAt52Percent", Layout::Pad, {-100, -230}, 0, true, 1, 1},
                      DragCase{"PadBackAt48Percent", Layout::Pad, {100, 130}, 0, false, 0, 7},
                      DragCase{"PadBackAt52Percent", Layout::Pad, {100, 150}, 0, false, 7, 7},
                      DragCase{"PhoneAt42Percent", Layout::Phone, {50, 150}, 0, true, 0, 1},
                      DragCase{"PhoneAt52Percent", Layout::Phone, {50, 190}, 0, true, 1, 1},
                      DragCase{"PhoneBackAt42Percent", Layout::Phone, {-50, -150}, 0, false, 0, 7},
                      DragCase{"PhoneBackAt52Percent", Layout::Phone, {-50, -190}, 0, false, 7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarouselGlide, MovesAtTheLayoutSpeedAndLandsExactly) {
    struct Case {
        Layout layout;
        float drag, step;
    };
    // Each drag leaves story 0 more than one step from the slot, so the glide is still running
    // after 0.1 s: on the Pad it stands at -260 with a step of 204.8, on the Phone at 610, 120
    // short of 730, with a step of 25.6.
    for (const Case& c : {Case{Layout::Pad, -300, 2048 * 0.1f}, Case{Layout::Phone, -120, 256 * 0.1f}}) {
        StoryScrollModel m = Built(c.layout, 8, c.layout == Layout::Pad ? 1080 : 1000);
        m.Drag(c.drag);
        m.EndDrag();
        const float before = m.FindCell(m.autoScrollingTo())->pos;
        m.Update(0.1f);
        EXPECT_NEAR(std::fabs(m.FindCell(m.autoScrollingTo())->pos - before), c.step, 1e-3);
        EXPECT_TRUE(m.autoScrolling());
        // Ten seconds at full speed would go far past the slot, so the step has to be cut to the
        // distance left.
        m.Update(10);
        EXPECT_FALSE(m.autoScrolling());
        EXPECT_EQ(m.FindCell(m.autoScrollingTo())->pos, m.GlideTarget());
    }
}

TEST(CarouselGlide, FirstReleaseOfAWrappingPadCentresStoryZero) {
    StoryScrollModel m = Built(Layout::Pad, 8, 1080);
    // Without any drag, the release only takes away the 40 by which the strip was built off
    // centre, so all cells shift by -40.
    m.BeginDrag();
    m.EndDrag();
    for (int i = 0; i < 60 && m.autoScrolling(); ++i) m.Update(1.f / 60);
    EXPECT_EQ(Positions(m), (std::vector<float>{-1040, -520, 0, 520, 1040}));
}

// A strip that does not wrap has no glide target, so the release leaves the offset of -100 in
// place.
TEST(CarouselGlide, AStripThatFitsStaysWhereTheFingerLeftIt) {
    StoryScrollModel m = Built(Layout::Pad, 3, 2000);
    m.Drag(-100);
    m.EndDrag();
    m.Update(1);
    EXPECT_EQ(Positions(m), (std::vector<float>{-620, -100, 420}));
}

struct CycleCase {
    const char* name;
    Layout layout;
    float d;
    int firstCellIdx;
    float firstPos;
};

class CarouselRecycling : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CarouselRecycling, MovesEndCellsAcrossAndKeepsThePitch) {
    const CycleCase& c = GetParam();
    StoryScrollModel m = Built(c.layout, 8, c.layout == Layout::Pad ? 1080 : 1000);
    const size_t count = m.cellList().size();
    const int version = m.contentVersion();
    m.Drag(c.d);
    EXPECT_EQ(m.cellList().size(), count);
    EXPECT_EQ(m.firstCellIdx(), c.firstCellIdx);
    // The cell that crosses over now shows another story, and the version rises to tell that
    // contents have changed.
    EXPECT_GT(m.contentVersion(), version);
    EXPECT_EQ(m.cellList().front().pos, c.firstPos);
    // Phone positions fall along the list, hence the negative pitch.
    const float pitch = c.layout == Layout::Pad ? 520 : -430;
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(m.cellList()[i].Idx, (c.firstCellIdx + static_cast<int>(i)) % 8);
        if (i > 0) {
            EXPECT_FLOAT_EQ(m.cellList()[i].pos - m.cellList()[i - 1].pos, pitch);
        }
    }
}

// PadRight takes the ends to -400 and 1680, and the last cell moves to -400 - 520 = -920 and shows
// story 5. PadLeft sends the first cell to the far end, leaving story 7 first at -1080. PhoneUp
// likewise leaves story 0 first at 1230, and PhoneDown puts the last cell on top at 660 + 430 =
// 1090 with story 6.
INSTANTIATE_TEST_SUITE_P(
    BothLayouts, CarouselRecycling,
    ::testing::Values(CycleCase{"PadRight", Layout::Pad, 600, 5, -920},
                      CycleCase{"PadLeft", Layout::Pad, -600, 7, -1080},
                      CycleCase{"PhoneUp", Layout::Phone, 500, 0, 1230},
                      CycleCase{"PhoneDown", Layout::Phone, -500, 6, 1090}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarouselPadScale, GrowsTowardsTheSlot) {
    StoryScrollModel m = Built(Layout::Pad, 8, 1080);
    m.Drag(-160);  // story 0 at −120, story 1 at 400
    for (const auto& c : m.cellList()) {
        // Closeness falls from 1 at the slot to 0 at 480 away: (480 - 120) / 480 = 0.75 for story
        // 0 and (480 - 400) / 480 for story 1. Cells further out, such as story 7 at -640, stay at
        // 0 and do not go negative.
        const float want = c.Idx == 0 ? 360.f / 480 : c.Idx == 1 ? 80.f / 480 : 0.f;
        EXPECT_FLOAT_EQ(c.closeness, want) << c.Idx;
    }
}

}  // namespace
}  // namespace wl
