/*
 * Applies sets of overrides to a prefab's JSON and checks both one place in the result and the
 * exact errors. Apply edits the document in place, so each case parses its own copy of the panel.
 * The table covers merging, replacing, finding objects by path, and overrides that cannot be
 * applied; such an override adds an error and does not stop the others.
 */
#include "platform/engine/core/PrefabOverrides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wl {
namespace {

// Keeps the reported errors for comparison; the test works on JSON alone, so there is no object to
// resolve.
class CollectingContext : public SceneContext {
public:
    CollectingContext() : SceneContext("test") {}
    GameObject* ResolveObject(const std::string&) const override { return nullptr; }
};

// A panel with a dialog, a button in it, a nested prefab entry and an object without a name.
const char* kPanel = R"({"name": "Panel", "rect": {"sizeDelta": [10, 10]},
  "components": [{"type": "Image", "fields": {"color": "#FFFFFF"}}],
  "children": [
    {"name": "Dialog", "rect": {"anchoredPosition": [0, 5], "sizeDelta": [800, 600]},
     "components": [{"type": "Image", "fields": {"color": "#000000", "raycastTarget": true}},
                    {"type": "Text", "fields": {"text": "Hi", "fontSize": 40}},
                    {"type": "Text", "fields": {"text": "second"}}],
     "children": [{"name": "OnOK", "rect": {"sizeDelta": [200, 80]},
                   "components": [{"type": "Button", "fields": {"onClick": [{"op": "A"}]}}]}]},
    {"name": "Plain", "transform": {"localPosition": [1, 2, 3]}},
    {"prefab": "Panels/Other", "name": "Nested"},
    {"transform": {}}]})";

struct OverrideCase {
    const char* label;
    const char* overrides;
    const char* path;  // JSON pointer into the result
    const char* want;  // its JSON value after the overrides
    // Compared whole and in order, so an empty list demands that nothing was reported.
    std::vector<std::string> errors;
};

// Objects merge field by field, while arrays and plain values replace. A new sizeDelta of [900,
// 700] leaves anchoredPosition at [0, 5], but a new onClick list drops the old entry. A component
// is picked by type and the first match wins: the Text override changes components/1 and leaves
// "second" in components/2.
TEST(PrefabOverridesTest, ChangesOnlyWhatIsNamed) {
    // Paths start below the root, which is itself written as a dot; an empty path or an empty step
    // finds nothing. An entry that refers to another prefab cannot be addressed even by its name,
    // and reports the same error as a missing object. nlohmann::json keeps object keys sorted, so
    // errors come in key order, whatever order the text has.
    const OverrideCase cases[] = {
        {"rect_fields_merge", R"({"Dialog": {"rect": {"sizeDelta": [900, 700]}}})",
         "/children/0/rect", R"({"anchoredPosition": [0, 5], "sizeDelta": [900, 700]})", {}},
        {"component_fields_merge", R"({"Dialog": {"Text": {"fontSize": 60}}})",
         "/children/0/components/1/fields", R"({"text": "Hi", "fontSize": 60})", {}},
        {"first_component_of_the_type", R"({"Dialog": {"Text": {"text": "Ho"}}})",
         "/children/0/components/2/fields", R"({"text": "second"})", {}},
        {"arrays_replace", R"({"Dialog/OnOK": {"Button": {"onClick": [{"op": "B"}]}}})",
         "/children/0/children/0/components/0/fields/onClick", R"([{"op": "B"}])", {}},
        {"active_replaces", R"({"Dialog/OnOK": {"active": false}})",
         "/children/0/children/0/active", "false", {}},
        {"transform_merges", R"({"Plain": {"transform": {"localScale": [2, 2, 2]}}})",
         "/children/1/transform", R"({"localPosition": [1, 2, 3], "localScale": [2, 2, 2]})", {}},
        {"root_is_untouched", R"({"Dialog": {"Image": {"color": "#FF0000"}}})",
         "/components/0/fields/color", R"("#FFFFFF")", {}},
        {"unknown_path", R"({"Dialog/Cancel": {"active": false}, "Dialog": {"active": false}})",
         "/children/0/active", "false",
         {"prefab 'Panels/P': no object 'Dialog/Cancel' to override"}},
        {"root_is_a_dot", R"({".": {"Image": {"color": "#FF0000"}, "active": false}})",
         "/components/0/fields/color", R"("#FF0000")", {}},
        {"empty_path", R"({"": {"active": false}, "Dialog//OnOK": {"active": false}})", "/active",
         "null",
         {"prefab 'Panels/P': no object '' to override",
          "prefab 'Panels/P': no object 'Dialog//OnOK' to override"}},
        {"nested_prefab_keeps_its_own", R"({"Nested": {"active": false}})", "/children/2/active",
         "null", {"prefab 'Panels/P': no object 'Nested' to override"}},
        {"unknown_component", R"({"Dialog/OnOK": {"Slider": {"value": 1}}})",
         "/children/0/children/0/components/0/type", R"("Button")",
         {"prefab 'Panels/P': 'Dialog/OnOK' has no component Slider"}},
        {"no_rect_to_merge", R"({"Plain": {"rect": {"sizeDelta": [1, 1]}}})", "/children/1/rect",
         "null", {"prefab 'Panels/P': 'Plain' has no rect"}},
        {"override_not_an_object", R"({"Dialog": 3})", "/children/0/rect/sizeDelta", "[800, 600]",
         {"prefab 'Panels/P': the override of 'Dialog' must be an object"}},
        {"overrides_not_an_object", R"([1])", "/name", R"("Panel")",
         {"prefab 'Panels/P': overrides must be an object"}},
    };
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE(c.label);
        nlohmann::json doc = nlohmann::json::parse(kPanel);
        CollectingContext ctx;
        // "Panels/P" is the name quoted in the error messages; it need not match the name inside
        // the document.
        PrefabOverrides::Apply(doc, nlohmann::json::parse(c.overrides), "Panels/P", ctx);
        const nlohmann::json::json_pointer at(c.path);
        // A place that does not exist counts as null, so a case that wants null checks that a
        // refused override created nothing there. The contains test comes first because indexing a
        // non-const document by pointer would add the missing entry. Both sides are compared as
        // parsed values, so spacing and key order do not matter.
        EXPECT_EQ(doc.contains(at) ? doc[at] : nlohmann::json(), nlohmann::json::parse(c.want));
        EXPECT_EQ(ctx.errors(), c.errors);
    }
}

}  // namespace
}  // namespace wl
