#include "app/ClassRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

struct AssetLoad {
    std::vector<std::string> files;   // relative to the assets folder
    std::vector<std::string> errors;  // error lines logged while building them, and bad calls
};

// A button call is checked at load against the class it names; the target holding such a
// component (by its class or a base's name) is only seen when clicked.
void CheckButtonCalls(const GameObject& root, const std::string& source, AssetLoad& out) {
    std::vector<Button*> buttons;
    root.GetComponentsInChildren(buttons, true);
    for (Button* b : buttons)
        for (const auto& call : b->onClick.persistent())
            if (GameObject* target = call.target.Get();
                target && !target->GetComponentByName(call.component))
                out.errors.push_back(source + ": " + b->gameObject()->Path() + " calls " +
                                     call.component + "." + call.operation + " on '" +
                                     target->Path() + "', which has no " + call.component);
}

// Builds every scene (scenes/*.json) and every prefab (prefabs/**/*.json) under the assets
// folder with every class the app registers, as the scene manager and prefab entries do.
AssetLoad LoadAll(const std::string& assets) {
    ClassRegistration::RegisterAll();
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(assets + "/scenes"))
        if (e.path().extension() == ".json") paths.push_back(e.path());
    for (const auto& e : fs::recursive_directory_iterator(assets + "/prefabs"))
        if (e.is_regular_file() && e.path().extension() == ".json") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());

    const std::string oldRoot = AssetPaths::Root();
    AssetPaths::SetRoot(assets);
    AssetLoad out;
    {
        LogCapture log;
        for (const auto& path : paths) {
            const std::string rel = fs::relative(path, assets).generic_string();
            out.files.push_back(rel);
            nlohmann::json objects;
            if (rel.rfind("prefabs/", 0) == 0) {
                // Under a canvas named Canvas, where the scenes place panels (their references
                // start there); the carousel builds cells alone, and their references are
                // relative.
                const std::string name = rel.substr(8, rel.size() - 8 - 5);  // no .json
                objects = nlohmann::json::parse(
                    R"([{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]}])");
                objects[0]["children"] = nlohmann::json::array({{{"prefab", name}}});
            } else {
                auto doc = SceneLoader::ReadFile(path.string());
                if (!doc) {
                    out.errors.push_back(doc.error());
                    continue;
                }
                objects = doc->is_object() && doc->contains("objects") ? (*doc)["objects"] : *doc;
            }
            auto built = SceneLoader::Build(objects, rel);
            for (const auto& root : built.roots) CheckButtonCalls(*root, rel, out);
        }
        for (const auto& [level, line] : log.Lines())
            if (level == LogLevel::Error) out.errors.push_back(line);
    }
    AssetPaths::SetRoot(oldRoot);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(ClassRegistrationTest, EverySceneAndPrefabNamesOnlyRegisteredClassesFieldsAndOperations) {
    AssetLoad load = LoadAll(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
    for (const char* file : {"scenes/Start.json", "scenes/SelectStoryPad.json",
                             "prefabs/Panels/QuitPanel.json", "prefabs/Cells/StoryCellPhone.json"})
        EXPECT_TRUE(Has(load.files, file)) << file << " not loaded from\n" << Joined(load.files);
    EXPECT_TRUE(load.errors.empty()) << Joined(load.errors);
}

// The same check on a small tree with one fault of each kind: it must report every one.
TEST(ClassRegistrationTest, CheckReportsEachUnknownNameInScenesAndNestedPrefabs) {
    TempDir root;
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs/Panels");
    TempDir::Put(root / "scenes/Bad.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "rect": {}, "components": [{"type": "QuitPanel"}]},
        {"name": "Icon", "rect": {}, "components": [{"type": "Imagee"}]},
        {"name": "Tint", "rect": {}, "components": [{"type": "Image", "fields": {"colour": [1, 1, 1, 1]}}]},
        {"name": "Back", "rect": {}, "components": [{"type": "Button", "fields": {"onClick": [
          {"target": "Canvas/Panel", "component": "QuitPanel", "op": "OnCancel"},
          {"target": "Canvas/Panel", "component": "PrivacyPanel", "op": "OnOK"}]}}]}]}]})");
    // A subclass accepts its base's fields (maskPanel) but not a misspelt one.
    TempDir::Put(root / "prefabs/Panels/Bad.json", R"({"name": "Select", "rect": {},
      "components": [{"type": "StorySelectScenePad",
        "fields": {"maskPanel": null, "storyScrolView": null}}]})");

    AssetLoad load = LoadAll(root.Path());
    EXPECT_EQ(load.files, (std::vector<std::string>{"prefabs/Panels/Bad.json", "scenes/Bad.json"}));
    for (const char* expected :
         {"scenes/Bad.json: object 'Icon': unknown class 'Imagee'",
          "scenes/Bad.json: Image has no field 'colour'",
          "scenes/Bad.json: field 'onClick': QuitPanel has no operation 'OnCancel'",
          "scenes/Bad.json: Canvas/Back calls PrivacyPanel.OnOK on 'Canvas/Panel', which has no "
          "PrivacyPanel",
          "prefabs/Panels/Bad.json: StorySelectScenePad has no field 'storyScrolView'"})
        EXPECT_TRUE(Has(load.errors, expected)) << expected << "\nnot in\n" << Joined(load.errors);
    EXPECT_EQ(load.errors.size(), 5u) << Joined(load.errors);
}

}  // namespace
}  // namespace wl::test
