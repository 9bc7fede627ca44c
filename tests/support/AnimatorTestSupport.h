/*
 * Lets tests play animations written as JSON text on a single model and see which state is reached
 * and which events fire. Clip parses a clip and keeps it under its name, Controller resolves clip
 * names against that store, and Play hands the result to the model's animator. Clips must
 * therefore be made before the controller that names them. EventReceiver is registered here, but a
 * test has to add it to an object itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/AnimClasses.h"
#include "platform/engine/anim/AnimationClipJson.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerJson.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/WorldClasses.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {

// Hears animation events: every call is written down with its argument as "Op" or "Op:arg".
class EventReceiver : public Component {
    WL_COMPONENT(EventReceiver, Component)
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Touch(const std::string& name) { calls.push_back("Touch:" + name); }
    void Pick(int n) { calls.push_back("Pick:" + std::to_string(n)); }
    // std::to_string writes six decimals, so Weigh(0.5f) is recorded as "Weigh:0.500000", and
    // Count needs that exact text.
    void Weigh(float f) { calls.push_back("Weigh:" + std::to_string(f)); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    // Makes the four methods callable by name, one for each kind of argument: none, string, int
    // and float.
    static void Register(Registry& r) {
        r.Class<EventReceiver>()
            .Op("Ping", &EventReceiver::Ping)
            .Op("Touch", &EventReceiver::Touch)
            .Op("Pick", &EventReceiver::Pick)
            .Op("Weigh", &EventReceiver::Weigh);
    }
};

// A scene with one root "Model" carrying an animator, and controllers and clips made from JSON
// text. A frame is 1/60 s; the first one after an animator is made starts it in its default
// state at time 0.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first and the class registrations follow, before any object or
        // component is made.
        EngineTest::SetUp();
        Transform::Register(Registry::Instance());
        WorldClasses::Register(Registry::Instance());
        AnimClasses::Register(Registry::Instance());
        EventReceiver::Register(Registry::Instance());
        model = AddObject("Model");
        animator = model->AddComponent<Animator>();
    }
    // The scene or the parent takes ownership; the returned pointer is only borrowed.
    GameObject* AddObject(const std::string& name, GameObject* parent = nullptr) {
        auto go = std::make_unique<GameObject>(name);
        return parent ? parent->AddChild(std::move(go)) : scene->AddRoot(std::move(go));
    }
    // A parse error fails the test, returns null and stores nothing. A later clip with the same
    // name replaces the earlier one for controllers made afterwards.
    std::shared_ptr<const AnimationClip> Clip(const std::string& json) {
        auto read = AnimationClipJson::Parse(json);
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error());
        if (!read.ok()) return nullptr;
        auto clip = std::make_shared<const AnimationClip>(std::move(read).value());
        clips[clip->name] = clip;
        return clip;
    }
    std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
        auto read = AnimatorControllerJson::Parse(json, [this](const std::string& name) {
            auto it = clips.find(name);
            // An unknown clip name gives the parser a null clip.
            return it == clips.end() ? nullptr : it->second;
        });
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error());
        return read.ok() ? read.value() : nullptr;
    }
    // Gives the model's animator a controller read from JSON.
    void Play(const std::string& controllerJson) { animator->SetController(Controller(controllerJson)); }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }
    // Counts the log lines that contain part; a line holding it twice still counts once.
    int Lines(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }

    GameObject* model = nullptr;
    Animator* animator = nullptr;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
};

}  // namespace wl::test
