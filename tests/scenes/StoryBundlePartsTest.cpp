#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/DialogueBase.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/world/BoxCollider.h"
#include "tests/support/StoryBundleTest.h"

// Named apart: unity builds put test files side by side.
namespace wl::test::story_parts {
namespace {

// What each catalogue story's bundle must hold for its script: the script on the model's root,
// the parts the script's steps tap (each a box collider with a sound), the hints it shows
// (hidden once the script has started), the animator parameters it sets, the dialogue's role
// lines (voiced in both languages) and user lines (texts in both), and the state it ends in.
struct Parts {
    const char* story;
    const char* script;
    std::vector<std::string> taps;
    std::vector<std::string> hints;
    std::vector<std::string> parameters;
    int roleLines, userLines;
    const char* last;
};

const Parts kParts[] = {
    {"shark", "Shark", {}, {}, {"Next"}, 4, 2, "Gone"},
    {"tiger", "Tiger", {"Door", "Tiger"}, {"canvasTouchDoor", "canvasTouchTiger"}, {"Next"}, 4,
     2, "Finish"},
    {"frog", "Frog", {"Frog", "Rocket"}, {}, {"Next"}, 4, 1, "Finish"},
    {"pie", "Pie", {}, {"gestureCanvas", "phoneCanvas"}, {"Next"}, 4, 1, "Finish"},
    {"bike", "Bike", {"B", "I", "K", "E"}, {"canvasTouchGesture", "canvasSwipeGesture"},
     {"Next", "Dir"}, 4, 1, "Finish"},
    {"cabin", "Cabin", {"card", "L", "O", "G"}, {"canvasTouchGesture"}, {"Next"}, 4, 1,
     "Finish"},
    {"map", "Map", {"M", "A", "P", "宝箱"},
     {"canvasTouchGesture", "canvasUpSwipeGesture", "canvasLeftSwipeGesture",
      "canvasRightSwipeGesture"},
     {"Next"}, 6, 1, "Finish"},
    {"shoe", "Shoe", {"Shoe", "MyShoe", "Box", "Ball", "Basket"}, {}, {"Next", "Result"}, 3,
     1, "Walk"},
    {"robot", "SuperRobot", {"Button", "Boots"}, {"canvasTouchGesture"}, {"Next"}, 3, 1,
     "Finish"},
    {"star", "SuperStar", {"Sheep", "Trunk", "S", "T", "A", "R", "Star1", "BigStar"},
     {"canvasTouchGesture"}, {"Next", "S", "T", "A", "R"}, 6, 1, "Finish"},
    {"track", "Track", {"Ramp", "Bike", "T", "R"}, {"canvasTouchGesture", "canvasTelescope"},
     {"Next"}, 5, 1, "Finish"},
    {"coat", "GetYourCoat", {"外套", "帽子"}, {"canvasTouchGesture"}, {"Next"}, 3, 1, "Out"},
    {"pen", "Pen", {"钢笔"}, {"canvasTouchGesture"}, {"Next"}, 4, 1, "Finish"},
    {"sled", "BedSled", {"B", "E", "D", "S", "L"}, {"canvasTouchGesture", "canvasDragGesture"},
     {"Next", "Result"}, 5, 1, "Finish"},
    {"movie", "txlb", {"遥控器", "小兔", "Sofa"}, {"canvasTouchGesture"}, {"Next"}, 5, 1,
     "Finish"},
    {"kite", "Fly", {"W", "I", "N", "G", "S", "K", "T", "E", "Balloon"}, {"canvasTouchGesture"},
     {"Next"}, 4, 1, "Finish"},
    {"plane", "FrogPlane", {"Plane", "Frog", "P", "L", "A", "N", "E"}, {"canvasTouchGesture"},
     {"Next"}, 5, 1, "Finish"},
    {"giant", "Giant", {"G", "I"}, {"canvasTouchGesture"}, {"Next"}, 4, 1, "Finish"},
    {"cradle", "Cradle", {"C", "R", "A", "D", "L", "E", "SearchLight"}, {"canvasTouchGesture"},
     {"Next"}, 3, 1, "Finish"},
    {"dinner", "Dinner", {"Sun Collider"}, {"canvasTouchGesture"}, {"Next"}, 4, 1, "Finish"},
    {"bottle", "Explorer", {"Bottle Collider"},
     {"canvasTouchGesture", "telescopeButton", "telescopeView"}, {"Next"}, 4, 1, "Finish"},
    {"happy", "Feelings", {"Bear", "Balloon", "Cake"}, {}, {"Next"}, 5, 1, "Finish"},
    {"moon", "静夜思", {}, {}, {"Next"}, 5, 0, "Finish"},
};

class StoryBundlePartsTest : public StoryBundleTest {};

TEST_F(StoryBundlePartsTest, EveryCatalogueStoryHoldsWhatItsScriptNeeds) {
    for (const Parts& p : kParts) {
        SCOPED_TRACE(p.story);
        lines.clear();
        Place(p.story);
        if (HasFatalFailure()) return;
        std::set<std::string> types;
        for (const auto& c : model->components()) types.insert(c->TypeName());
        EXPECT_TRUE(types.count(p.script)) << "no " << p.script << " on the model's root";

        for (const std::string& name : p.taps) {
            GameObject* part = model->FindDeep(name);
            ASSERT_NE(part, nullptr) << name;
            auto* box = part->GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr) << name;
            EXPECT_GT(box->size.x * box->size.y * box->size.z, 1e-6f) << name << " is flat";
            auto* sound = part->GetComponent<AudioSource>();
            EXPECT_TRUE(sound && sound->clip && sound->clip->length > 0) << name << " is silent";
        }
        for (const std::string& name : p.hints) {
            GameObject* hint = model->FindDeep(name);
            ASSERT_NE(hint, nullptr) << name;
            EXPECT_FALSE(hint->activeSelf()) << name << " shows before its step";
        }
        // The model's first frame comes before its script's first: a hint the script would
        // hide at its start must already be hidden in the bundle, or it flashes over the model.
        GameObject* unstarted = AssetBundle::Instantiate(bundle->LoadAsset(p.story));
        ASSERT_NE(unstarted, nullptr);
        for (const std::string& name : p.hints) {
            GameObject* hint = unstarted->FindDeep(name);
            ASSERT_NE(hint, nullptr) << name;
            EXPECT_FALSE(hint->activeSelf()) << name << " shows in the model's first frame";
        }
        Destroy(unstarted);
        for (const std::string& name : p.parameters)
            EXPECT_TRUE(animator->HasParameter(name)) << name;

        int roles = 0, users = 0;
        for (const DialogueInfo& line : dialogue->dialogureInfos) {
            if (line.text_en.empty() && line.text_cn.empty()) {
                ++roles;
                ASSERT_TRUE(line.audioClip_en && line.audioClip_cn) << "line " << roles + users;
                EXPECT_GT(line.audioClip_en->length, 0.5f);
                EXPECT_GT(line.audioClip_cn->length, 0.5f);
            } else {
                ++users;
                EXPECT_FALSE(line.text_en.empty() || line.text_cn.empty()) << line.text_en;
                EXPECT_FALSE(line.audioClip_en || line.audioClip_cn) << "a line to read is not played";
            }
        }
        EXPECT_EQ(roles, p.roleLines);
        EXPECT_EQ(users, p.userLines);
        ASSERT_TRUE(animator->controller());
        EXPECT_GE(animator->controller()->StateIndex(p.last), 0) << p.last;
        for (const std::string& l : lines)
            if (l[0] != 'I') ADD_FAILURE() << l;
        bundle->Unload(true);
        bundle.reset();
        Frames(1);
    }
}

// Every object by its path, shown or not.
void Activity(const GameObject& go, const std::string& path, std::map<std::string, bool>& out) {
    out[path] = go.activeSelf();
    for (const auto& child : go.children()) Activity(*child, path + "/" + child->name, out);
}

// The model's first frame is drawn before its scripts' first frame: whatever a script hides
// at its start (a hint, a firework, a second camera) must come hidden, or it flashes.
TEST_F(StoryBundlePartsTest, WhatAScriptHidesAtItsStartComesHidden) {
    for (const Parts& p : kParts) {
        SCOPED_TRACE(p.story);
        Place(p.story);
        if (HasFatalFailure()) return;
        GameObject* fresh = AssetBundle::Instantiate(bundle->LoadAsset(p.story));
        ASSERT_NE(fresh, nullptr);
        std::map<std::string, bool> before, after;
        Activity(*fresh, fresh->name, before);
        Frames(1);
        Activity(*fresh, fresh->name, after);
        for (const auto& [path, shown] : before)
            if (shown && after.count(path) && !after[path])
                ADD_FAILURE() << path << " shows until the script's first frame";
        Destroy(fresh);
        Destroy(model);
        bundle->Unload(true);
        bundle.reset();
        Frames(1);
    }
}

}  // namespace
}  // namespace wl::test::story_parts
