#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

class ReflectionTest : public EngineTest {};

TEST_F(ReflectionTest, SceneFileSetsFieldsAndResolvesReferences) {
    auto doc = nlohmann::json::parse(R"([
      {"name": "A", "components": [{"type": "Probe", "fields": {
          "tag": "a", "count": 3, "speed": 1.5, "other": {"ref": "B/C"}, "peer": "C"}}]},
      {"name": "B", "children": [{"name": "C", "components": [{"type": "Probe",
          "fields": {"tag": "c"}}]}]}
    ])");
    Scene* s = Engine::Instance().scenes().Activate("R", doc);
    auto* a = s->Find("A")->GetComponent<Probe>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tag, "a");
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->other.Get(), s->Find("B/C"));
    ASSERT_TRUE(a->peer);
    EXPECT_EQ(a->peer->tag, "c");
    EXPECT_FALSE(Logged("E "));
}

TEST_F(ReflectionTest, OperationsByNameAdaptNumbersAndRejectTheRest) {
    auto go = std::make_unique<GameObject>("A");
    auto* p = go->AddComponent<Probe>();
    scene->AddRoot(std::move(go));
    auto& r = Registry::Instance();
    EXPECT_TRUE(r.Call(*p, "Add", Arg::Int(2)));
    EXPECT_TRUE(r.Call(*p, "Add", Arg::Float(3.9f)));  // truncated
    EXPECT_TRUE(r.Call(*p, "Add", Arg::None()));       // zero
    EXPECT_EQ(p->count, 5);
    EXPECT_TRUE(r.Call(*p, "Say", Arg::Text("hi")));
    EXPECT_EQ(Probe::Journal().back(), "p:Say hi");
    EXPECT_FALSE(r.Call(*p, "Say", Arg::Int(1)));
    EXPECT_TRUE(Logged("Probe.Say takes a text, not an integer"));
    EXPECT_FALSE(r.Call(*p, "Fly", Arg::None()));
    EXPECT_TRUE(Logged("Probe has no operation 'Fly'"));
}

TEST_F(ReflectionTest, BadLogTemplateIsLoggedNotThrown) {
    EXPECT_NO_THROW(Log::Info(std::string("value {1} of {0"), 1));
    EXPECT_TRUE(Logged("E bad log template"));
    Log::Info("W = {0}, H = {1}, r = {2}", 1080, 1920, 1080.f / 1920.f);
    EXPECT_TRUE(Logged("I W = 1080, H = 1920, r = 0.5625"));
}

}  // namespace
}  // namespace wl::test
