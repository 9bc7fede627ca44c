/*
 * Checks the paths by which text and numbers reach live components. Scene JSON is built into Probe
 * fields and object references, Registry calls operations by name with loosely typed arguments,
 * and FieldCodec reads a list of handles whose references wait for a deferred step. One test
 * covers the log formatter on a malformed template. Failures are expected to show up as log lines
 * or collected errors, not as exceptions.
 */
#include "tests/support/EngineTestSupport.h"

#include "platform/engine/core/FieldCodec.h"

namespace wl::test {
namespace {

class ReflectionTest : public EngineTest {};

TEST_F(ReflectionTest, SceneFileSetsFieldsAndResolvesReferences) {
    // Both references in A point forward to C, which appears later in the document, so they can
    // only resolve once the whole tree exists. The field "other" uses a path to the object, while
    // "peer" uses a bare name and ends up at the Probe on that object.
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
    // The three calls add 2, 3 and 0, giving 5. Rounding 3.9 instead of truncating it would give
    // 6.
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
    // The second placeholder is never closed, so formatting itself fails. The failure must come
    // back as an error line, since a log call should not end its caller.
    EXPECT_NO_THROW(Log::Info(std::string("value {1} of {0"), 1));
    EXPECT_TRUE(Logged("E bad log template"));
    Log::Info("W = {0}, H = {1}, r = {2}", 1080, 1920, 1080.f / 1920.f);
    EXPECT_TRUE(Logged("I W = 1080, H = 1920, r = 0.5625"));
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

// Resolves bare names among a few loose objects.
class NamedObjects : public SceneContext {
public:
    explicit NamedObjects(std::vector<GameObject*> objects)
        : SceneContext("test"), objects_(std::move(objects)) {}
    GameObject* ResolveObject(const std::string& ref) const override {
        for (GameObject* go : objects_)
            if (go->name == ref) return go;
        return nullptr;
    }

private:
    std::vector<GameObject*> objects_;
};

// References resolve after every field is set. A list set again before then (longer, so its
// storage moves) receives each reference in the list as it is at the end, not in the old one.
TEST_F(ReflectionTest, AListOfReferencesSetTwiceResolvesIntoTheListAsItIsNow) {
    // The objects are declared before the context and the list, so they are destroyed after both.
    GameObject a("A"), b("B"), c("C");
    NamedObjects ctx({&a, &b, &c});
    std::vector<Handle<GameObject>> targets;
    using Codec = FieldCodec<std::vector<Handle<GameObject>>>;
    // This queues a reference to A for index 0. The next read puts C at that index before anything
    // is resolved, so the final check for C shows that the later read wins.
    Codec::Read(targets, nlohmann::json::array({"A"}), ctx, "targets");
    Codec::Read(targets, nlohmann::json::array({"C", "B", "A", "Ghost", "C"}), ctx, "targets");
    ctx.RunDeferred();
    ASSERT_EQ(targets.size(), 5u);
    EXPECT_EQ(targets[0].Get(), &c);
    EXPECT_EQ(targets[1].Get(), &b);
    EXPECT_EQ(targets[2].Get(), &a);
    // An unresolved name leaves an empty handle in its slot, so the entries after it keep their
    // positions, and the error carries the index.
    EXPECT_FALSE(targets[3]);
    EXPECT_EQ(targets[4].Get(), &c);
    EXPECT_EQ(ctx.errors(), (std::vector<std::string>{"field 'targets[3]': no object 'Ghost'"}));
}

}  // namespace
}  // namespace wl::test
