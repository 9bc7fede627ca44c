/*
 * Builds scenes from small JSON texts whose entries name a glTF model, and checks the object tree
 * that comes out or the error reported. A fake asset source hands the loader a fixed three-node
 * tree, so no model file is read. Each test sends its JSON and that source (or none) through one
 * helper, then looks at the returned roots and errors. Probe components carry tags that show which
 * node an entry's components landed on.
 */
#include "platform/engine/core/AssetSource.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

// Makes "rig.gltf" as a model loader would: Rig / Body / Arm, with Body moved up.
class RigSource : public AssetSource {
public:
    // The JSON in these tests asks for models only, so there is nothing to hand out here.
    std::shared_ptr<void> Get(std::string_view, const std::string&, Maker, std::string&) override {
        return nullptr;
    }
    std::unique_ptr<GameObject> BuildModel(const std::string& name, std::string& error) override {
        if (name != "rig.gltf") {
            error = "no glTF model '" + name + "'";
            return nullptr;
        }
        // The root owns the whole tree. The raw pointer to Body stays good after the move because
        // AddChild takes over the object and returns its address.
        auto root = std::make_unique<GameObject>("Rig");
        GameObject* body = root->AddChild(std::make_unique<GameObject>("Body"));
        body->transform()->localPosition = {0, 2, 0};
        body->AddChild(std::make_unique<GameObject>("Arm"));
        return root;
    }
};

// Text that isn't JSON makes parse throw before the loader runs, so the failing cases use
// well-formed JSON with wrong content. A null source is allowed: one failing case depends on it.
SceneLoader::Built Build(const char* json, AssetSource* assets) {
    SceneLoader::Options options;
    options.assets = assets;
    options.strict = true;
    options.quiet = true;
    return SceneLoader::Build(nlohmann::json::parse(json), "model test", options);
}

class SceneLoaderModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Transform::Register(Registry::Instance());
    }
    RigSource rig;
};

// The model's tree takes the entry's place; entries that name its nodes add to them.
TEST_F(SceneLoaderModelTest, AModelEntryPlacesTheModelsTreeAndAddsToItsNodes) {
    // Body and Arm match model nodes by name and path, while Fin matches none. The peer field
    // names a node that only the model supplies.
    auto built = Build(R"([{"gltf": "rig.gltf", "name": "Shark",
        "transform": {"localScale": [2, 2, 2]},
        "components": [{"type": "Probe", "fields": {"tag": "root", "peer": "Body/Arm"}}],
        "children": [
          {"name": "Body", "components": [{"type": "Probe", "fields": {"tag": "body"}}],
           "children": [{"name": "Arm", "components": [{"type": "Probe", "fields": {"tag": "arm"}}]}]},
          {"name": "Fin", "components": [{"type": "Probe", "fields": {"tag": "fin"}}]}]}])",
                       &rig);
    // The message is evaluated only when the assertion fails, so errors[0] is never read from an
    // empty list.
    ASSERT_TRUE(built.errors.empty()) << built.errors[0];
    ASSERT_EQ(built.roots.size(), 1u);
    GameObject& shark = *built.roots[0];
    EXPECT_EQ(shark.name, "Shark");
    EXPECT_EQ(shark.transform()->localScale, (Vector3{2, 2, 2}));
    ASSERT_EQ(shark.children().size(), 2u) << "Body merged, Fin added";
    GameObject* body = shark.Find("Body");
    ASSERT_NE(body, nullptr);
    // The entry gives Body no transform, so the offset set in BuildModel has to survive the merge.
    EXPECT_EQ(body->transform()->localPosition, (Vector3{0, 2, 0})) << "the model's own place";
    EXPECT_EQ(body->GetComponent<Probe>()->tag, "body");
    ASSERT_EQ(body->children().size(), 1u);
    EXPECT_EQ(shark.Find("Body/Arm")->GetComponent<Probe>()->tag, "arm");
    EXPECT_EQ(shark.Find("Fin")->GetComponent<Probe>()->tag, "fin");
    EXPECT_EQ(shark.GetComponent<Probe>()->peer->tag, "arm")
        << "references reach the model's nodes";
}

TEST_F(SceneLoaderModelTest, ModelEntriesFailWithTheReason) {
    // The object's name in the message shows how far loading got: an unnamed entry is 'GameObject'
    // while there is no model, and 'Rig', after the model's root, once one is built.
    struct Case {
        const char* json;
        bool withSource;
        const char* error;
    } cases[] = {
        {R"([{"gltf": "rig.gltf"}])", false,
         "object 'GameObject': glTF models are placed only from bundles"},
        {R"([{"gltf": "shark.gltf", "name": "S"}])", true,
         "object 'S': no glTF model 'shark.gltf'"},
        {R"([{"gltf": 3, "name": "S"}])", true, "object 'S': \"gltf\" must be a text"},
        {R"([{"gltf": "rig.gltf", "children": [{"name": "Body", "colour": 1}]}])", true,
         "object 'Body': unknown key 'colour'"},
        {R"([{"gltf": "rig.gltf", "rect": {}}])", true, "object 'Rig': a model has no \"rect\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto built = Build(c.json, c.withSource ? &rig : nullptr);
        ASSERT_FALSE(built.errors.empty());
        // Only the first error is compared; later ones may follow it.
        EXPECT_EQ(built.errors[0], c.error);
    }
}

}  // namespace
}  // namespace wl::test
