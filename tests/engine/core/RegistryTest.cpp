/*
 * Tests how Registry handles inheritance between component classes: fields, operations, type
 * checks and lookup by name. The fixture registers a three-level hierarchy through its leaf, and
 * most tests then build objects from JSON with SceneLoader and move them into the scene. The
 * results are read from what the components recorded in their own members. The same names are also
 * tried through direct calls, delayed calls and button actions, both when they exist and when they
 * don't.
 */
#include "tests/support/EngineTestSupport.h"

#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiClasses.h"

namespace wl::test {
namespace {

// A small hierarchy: an abstract Shape with a field and operations, a Circle that adds a field
// and overrides Draw in code only, a Ring that registers Grow again with its own function.
class Shape : public Component {
    WL_COMPONENT(Shape, Component)
public:
    std::string label;
    // Grow and its replacement in Ring both write here, so the final number tells which one ran.
    int sides = 0;
    std::vector<std::string> calls;
    // The recorded text names the class whose body ran, which lets a test tell an override from
    // the base version.
    virtual void Draw() { calls.push_back("Shape.Draw"); }
    // This pure virtual method is what makes Shape abstract, and the creation test depends on
    // that.
    virtual float Area() const = 0;
    void Grow(int n) { sides += n; }
    void Rename(const std::string& s) { label = s; }
    // The argument arrives as the general Object type and is narrowed here. A null pointer and an
    // object that is not a GameObject are both recorded as "Hold:null".
    void Hold(Object* o) {
        auto* go = dynamic_cast<GameObject*>(o);
        calls.push_back("Hold:" + (go ? go->name : std::string("null")));
    }
    // Draw is registered through a pointer to a virtual member, so a call by name still reaches
    // the override of the actual object. That is why Circle does not have to register it again.
    static void Register(Registry& r) {
        r.Class<Shape>()
            .Field("label", &Shape::label)
            .Field("sides", &Shape::sides)
            .Op("Draw", &Shape::Draw)
            .Op("Hold", &Shape::Hold)
            .Op("Grow", &Shape::Grow)
            .Op("Rename", &Shape::Rename);
    }
};

class Circle : public Shape {
    WL_COMPONENT(Circle, Shape)
public:
    float radius = 1;
    void Draw() override { calls.push_back("Circle.Draw"); }
    float Area() const override { return 3.14159f * radius * radius; }
    // Only the field that Circle adds is listed; label, sides and the operations have to be found
    // through Shape.
    static void Register(Registry& r) { r.Class<Circle>().Field("radius", &Circle::radius); }
};

class Ring : public Circle {
    WL_COMPONENT(Ring, Circle)
public:
    // Doubling makes the two versions distinguishable: Grow with 3 adds 3 on a Circle and 6 on a
    // Ring.
    void GrowTwice(int n) { sides += 2 * n; }
    // Reuses the base's operation name for a different function. Grow is not virtual, so it is
    // this registration, not C++ dispatch, that changes what a Ring does.
    static void Register(Registry& r) { r.Class<Ring>().Op("Grow", &Ring::GrowTwice); }
};

class RegistryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only the leaf: its bases register first on their own.
        Ring::Register(Registry::Instance());
        // The button tests need these classes, and the lookup by name expects to find Transform.
        UiClasses::Register(Registry::Instance());
        Transform::Register(Registry::Instance());
    }
    // One object "S" with one component of the class, fields from JSON, built into the scene.
    Shape* Build(const std::string& cls, const std::string& fields = "{}") {
        // The class name and fields are pasted in as they are, so fields must be valid JSON text
        // and cls must need no escaping.
        auto doc = nlohmann::json::parse(R"([{"name": "S", "components": [{"type": ")" + cls +
                                         R"(", "fields": )" + fields + "}]}]");
        auto built = SceneLoader::Build(doc, "case");
        // Replaced on every call, so a test sees only the errors of its latest Build.
        errors = built.errors;
        // Null has two causes: no root was built, or the object exists but holds no Shape, as when
        // its component could not be created.
        if (built.roots.empty()) return nullptr;
        // Ownership moves to the scene, so the returned component pointer is good only while that
        // object lives there. Each call adds another object named "S".
        GameObject* go = scene->AddRoot(std::move(built.roots[0]));
        return go->GetComponent<Shape>();
    }
    // Builds one root object from JSON text: exactly one error, naming `expected`, and the
    // object still built.
    void ExpectOneBuildError(const std::string& json, const std::string& expected) {
        auto result = SceneLoader::Build(nlohmann::json::parse(json), "case");
        // The assertion leaves only this helper, so a caller's loop goes on to its next case. It
        // also keeps the index below within range.
        ASSERT_EQ(result.errors.size(), 1u) << json;
        EXPECT_NE(result.errors[0].find(expected), std::string::npos) << result.errors[0];
        EXPECT_EQ(result.roots.size(), 1u) << "the rest of the tree still loads";
    }
    std::vector<std::string> errors;
};

TEST_F(RegistryTest, SubclassesAcceptTheFieldsOfEveryBase) {
    struct Case {
        const char* cls;
        const char* fields;
        std::string label;
        int sides;
        float radius;
    } cases[] = {
        {"Circle", R"({"label": "c", "sides": 3, "radius": 2.5})", "c", 3, 2.5f},
        {"Ring", R"({"label": "r", "sides": 4, "radius": 0.5})", "r", 4, 0.5f},  // two levels up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        // A Ring passes this cast as well, being a Circle, which gives access to radius for both
        // cases. The TypeName check then confirms the exact class.
        auto* shape = dynamic_cast<Circle*>(Build(c.cls, c.fields));
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(shape->TypeName(), std::string(c.cls));
        EXPECT_EQ(shape->label, c.label);
        EXPECT_EQ(shape->sides, c.sides);
        EXPECT_FLOAT_EQ(shape->radius, c.radius);
    }
}

// A name is looked up from the object's own class towards its bases. Ring finds its own Grow
// first, but has to go up to Shape for Rename and Draw.
TEST_F(RegistryTest, OperationsComeFromTheNearestClassThatRegistersThem) {
    struct Case {
        const char* cls;
        const char* op;
        Arg arg;
        std::string lastCall;  // Draw's journal
        int sides;
        std::string label;
    } cases[] = {
        // Inherited, and dispatched to the code's override.
        {"Circle", "Draw", Arg::None(), "Circle.Draw", 0, ""},
        {"Ring", "Draw", Arg::None(), "Circle.Draw", 0, ""},
        // Inherited as registered.
        {"Circle", "Grow", Arg::Int(3), "", 3, ""},
        {"Ring", "Rename", Arg::Text("x"), "", 0, "x"},
        // Registered again by the subclass under the base's name.
        {"Ring", "Grow", Arg::Int(3), "", 6, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.op);
        // A new component for each case keeps sides at 0 and the journal empty, so no case sees
        // what an earlier one left.
        Shape* shape = Build(c.cls);
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(Registry::Instance().Call(*shape, c.op, c.arg));
        // Only Draw writes to the journal in these cases, so an empty journal matches the empty
        // expected text.
        EXPECT_EQ(shape->calls.empty() ? "" : shape->calls.back(), c.lastCall);
        EXPECT_EQ(shape->sides, c.sides);
        EXPECT_EQ(shape->label, c.label);
    }
    // Delayed calls find inherited operations too.
    Shape* ring = Build("Ring");
    // The zero delay still needs a frame to pass before the result is checked. Exactly one entry
    // shows that the call ran once.
    ring->Invoke("Draw", 0);
    Frames(1);
    EXPECT_EQ(ring->calls, (std::vector<std::string>{"Circle.Draw"}));
    EXPECT_FALSE(Logged("E "));
}

TEST_F(RegistryTest, AbstractBaseIsKnownButCreatingItIsAnErrorNamingIt) {
    auto& r = Registry::Instance();
    // The fixture never registers Shape directly, so finding it shows that registering Ring
    // brought its bases along.
    ASSERT_NE(r.Find("Shape"), nullptr);
    EXPECT_TRUE(r.IsA("Ring", "Shape"));
    EXPECT_TRUE(r.IsA("Ring", "Circle"));
    // The relation goes one way: a subclass counts as its base, but not the reverse.
    EXPECT_FALSE(r.IsA("Circle", "Ring"));
    std::string error;
    EXPECT_EQ(r.Create("Shape", error), nullptr);
    EXPECT_EQ(error, "class 'Shape' is abstract and cannot be created");
    EXPECT_NE(r.Create("Circle", error), nullptr);

    // Here the null means that object "S" has no Shape component; the error says why.
    EXPECT_EQ(Build("Shape"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("class 'Shape' is abstract"), std::string::npos) << errors[0];
    // The log line adds the name given to SceneLoader::Build and the object's name to the message
    // that Create reports.
    EXPECT_TRUE(Logged("E case: object 'S': class 'Shape' is abstract"));
}

// Probe is added first and is not a Shape, so a lookup that simply took the first component would
// fail these cases.
TEST_F(RegistryTest, ComponentByNameFindsItByAnyBaseAsGetComponentDoes) {
    auto go = std::make_unique<GameObject>("G");
    auto* probe = go->AddComponent<Probe>();
    auto* ring = go->AddComponent<Ring>();
    GameObject* g = scene->AddRoot(std::move(go));
    struct Case {
        const char* name;
        Component* expected;
    } cases[] = {
        {"Ring", ring}, {"Circle", ring}, {"Shape", ring}, {"Probe", probe},
        {"Transform", g->transform()}, {"Image", nullptr}, {"Square", nullptr},
    };
    // A name that matches nothing on the object gives null, whether or not such a class exists;
    // "Square" is unknown to the registry.
    for (const auto& c : cases) EXPECT_EQ(g->GetComponentByName(c.name), c.expected) << c.name;
    EXPECT_EQ(g->GetComponent<Shape>(), g->GetComponentByName("Shape"));

    // A button's call may name the base class and reach the subclass's override.
    auto built = SceneLoader::Build(nlohmann::json::parse(R"([{"name": "B", "components": [
        {"type": "Ring"}, {"type": "Button", "fields": {"onClick": [
            {"target": "B", "component": "Shape", "op": "Draw"}]}}]}])"),
                                    "case");
    ASSERT_TRUE(built.errors.empty()) << built.errors.front();
    GameObject* b = scene->AddRoot(std::move(built.roots[0]));
    // The action names Shape, the component found is the Ring, and the body that runs is Circle's,
    // the nearest override of Draw.
    b->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(b->GetComponent<Ring>()->calls, (std::vector<std::string>{"Circle.Draw"}));
}

TEST_F(RegistryTest, AButtonHandsAnObjectArgumentThatTurnsNullWhenItDies) {
    // The button sits on Key, calls an operation on Pad, and passes Key itself as the argument.
    // Destroying Key therefore removes the argument while the target stays alive.
    auto built = SceneLoader::Build(nlohmann::json::parse(R"([
        {"name": "Key", "components": [{"type": "Ring"}, {"type": "Button", "fields": {"onClick": [
            {"target": "Pad", "component": "Ring", "op": "Hold", "arg": {"ref": "Key"}}]}}]},
        {"name": "Pad", "components": [{"type": "Ring"}]}])"),
                                    "case");
    ASSERT_TRUE(built.errors.empty()) << built.errors.front();
    GameObject* key = scene->AddRoot(std::move(built.roots[0]));
    GameObject* pad = scene->AddRoot(std::move(built.roots[1]));
    auto* button = key->GetComponent<Button>();
    button->onClick.Invoke();
    // This reference stays valid to the end because Pad is not destroyed, and it shows entries
    // added later.
    auto& calls = pad->GetComponent<Ring>()->calls;
    EXPECT_EQ(calls, (std::vector<std::string>{"Hold:Key"}));
    // The button outlives its argument here only because it is invoked by hand.
    ActionList list = button->onClick;
    // Destruction completes within the frame run next. The button goes with its object, so the
    // call after that has to use the copied list.
    Destroy(key);
    Frames(1);
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"Hold:Key", "Hold:null"}));
}

// Each case has one wrong name or value at a different level: class, field, value type, referenced
// object, operation, or the component class in a button action. A bad part must cost only itself,
// so the object is still built.
TEST_F(RegistryTest, MissingNamesAreErrorsThatNameThem) {
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"([{"name": "A", "components": [{"type": "Nope"}]}])", "unknown class 'Nope'"},
        {R"([{"name": "A", "components": [{"type": "Probe", "fields": {"colour": 1}}]}])",
         "Probe has no field 'colour'"},
        {R"([{"name": "A", "components": [{"type": "Probe", "fields": {"count": "x"}}]}])",
         "field 'count' expects an integer"},
        {R"([{"name": "A", "components": [{"type": "Probe", "fields": {"other": "Ghost"}}]}])",
         "no object 'Ghost'"},
        {R"([{"name": "S", "components": [{"type": "Square"}]}])", "unknown class 'Square'"},
        {R"([{"name": "S", "components": [{"type": "Ring", "fields": {"colour": 1}}]}])",
         "Ring has no field 'colour'"},
        {R"([{"name": "S", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "S", "component": "Ring", "op": "Spin"}]}}]}])",
         "Ring has no operation 'Spin'"},
        {R"([{"name": "S", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "S", "component": "Square", "op": "Draw"}]}}]}])",
         "unknown class 'Square'"},
    };
    for (const auto& c : cases) ExpectOneBuildError(c.json, c.expected);
    // For a nested value the message starts with the field it was read from, which points to the
    // button and not just to the Ring.
    EXPECT_TRUE(Logged("E case: field 'onClick': Ring has no operation 'Spin'"));
    Shape* ring = Build("Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(Registry::Instance().Call(*ring, "Spin", Arg::None()));
    EXPECT_TRUE(Logged("E Ring has no operation 'Spin'"));
    // The name is checked when the delayed call is requested: the error is expected before any
    // frame has run.
    ring->Invoke("Spin", 0);
    EXPECT_TRUE(Logged("E Invoke: Ring has no operation 'Spin'"));
}

}  // namespace
}  // namespace wl::test
