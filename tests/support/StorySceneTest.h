#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/DialogueBase.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiClasses.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Camera.h"
#include "scenes/SceneEffects.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryScripts.h"
#include "tests/support/AnimatorTestSupport.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {

// A story model in front of the camera: "Model" with an animator whose controller has the
// parameters the scripts set ("Next", "Result", "Dir"; it goes from "Wait" to "Done" on
// "Next"), named box colliders on a plane 10 units ahead, hint overlays with a label, an
// on-screen control over the left quarter of an 800 x 600 screen, and fingers fed through the
// engine's input one frame at a time. Every sound a source makes is written down.
class StorySceneTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        auto& r = Registry::Instance();
        RectTransform::Register(r);
        UiClasses::Register(r);
        MediaClasses::Register(r);
        SceneEffects::Register(r);
        StoryScripts::Register(r);
        DialogueBase::Register(r);
        Screen::SetSize(800, 600);
        camera = AddObject("Main Camera")->AddComponent<Camera>();
        Play(R"({"parameters": [{"name": "Next", "type": "bool"}, {"name": "Result", "type": "int"},
                 {"name": "Dir", "type": "int"}],
            "states": [{"name": "Wait"}, {"name": "Done"}],
            "transitions": [{"from": "Wait", "to": "Done",
                             "conditions": [{"parameter": "Next", "mode": "true"}]}]})");
        AudioSource::outputHook = [this](const AudioSource::Cue& c) {
            if (c.kind == AudioSource::Cue::Kind::Play)
                sounds.push_back(c.source->gameObject()->name);
            else if (c.kind == AudioSource::Cue::Kind::OneShot)
                sounds.push_back(c.source->gameObject()->name + ":" + (c.clip ? c.clip->name : ""));
        };
        control = AddUi(AddCanvas("Controls"), "Button", {0, 0, 200, 600});
        control->AddComponent<Image>();
    }
    void TearDown() override {
        AudioSource::outputHook = nullptr;
        Input::Reset();
        AnimatorTest::TearDown();
        if (oldAssetRoot) AssetPaths::SetRoot(*oldAssetRoot);
    }
    // The app's own assets (shaders, particle prefabs, grading tables) until the test ends.
    void UseAppAssets() {
        if (!oldAssetRoot) oldAssetRoot = AssetPaths::Root();
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
    }

    template <class T>
    T* AddScript() {
        return model->AddComponent<T>();
    }
    // A box collider of size 1 at (x, y, 10), under the model unless a parent is given, with
    // a sound source of its own unless silent.
    GameObject* Collider(const std::string& name, float x, float y, GameObject* parent = nullptr,
                         bool silent = false) {
        GameObject* go = AddObject(name, parent ? parent : model);
        go->transform()->localPosition = {x, y, 10};
        go->AddComponent<BoxCollider>();
        if (!silent) {
            auto* s = go->AddComponent<AudioSource>();
            s->playOnAwake = false;
            s->clip = AudioClip::Create(name, 4410, 1, 44100);
        }
        return go;
    }
    Vector2 ScreenOf(const GameObject* go) const {
        Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
        return {p.x, p.y};
    }
    // The middle of an on-screen object, where a finger taps it.
    static Vector2 ScreenOfRect(GameObject* ui) {
        Rect r = static_cast<RectTransform*>(ui->transform())->ScreenRect();
        return r.Centre();
    }
    // A hint overlay (hidden or not: the script hides it) with one label inside.
    GameObject* Hint(const std::string& name) {
        GameObject* canvas = AddCanvas(name);
        AddUi(canvas, "Label", {300, 500, 200, 60})->AddComponent<Text>()->text = "?";
        return canvas;
    }
    static std::string Label(const GameObject* hint) {
        auto* t = hint->GetComponentInChildren<Text>(true);
        return t ? t->text : "<none>";
    }
    static bool Shown(const GameObject* go) { return go->activeInHierarchy(); }
    GameObject* AddCanvas(const std::string& name) {
        auto go = std::make_unique<GameObject>(name, true);
        go->AddComponent<Canvas>();
        return scene->AddRoot(std::move(go));
    }
    static GameObject* AddUi(GameObject* parent, const std::string& name, Rect r) {
        return AddRectChild(parent, name, r);
    }

    // Fingers: each call feeds one change and plays one frame.
    void Down(int id, Vector2 p) { Input::SetFinger(id, p, true), Frames(1); }
    void Move(int id, Vector2 p) { Input::SetFinger(id, p, true), Frames(1); }
    void Up(int id, Vector2 p) { Input::SetFinger(id, p, false), Frames(1); }
    void TapAt(Vector2 p) { Down(0, p), Up(0, p); }
    void Tap(const GameObject* go) { TapAt(ScreenOf(go)); }
    // Taps the named objects of the scene one after another.
    void TapAll(std::initializer_list<const char*> names) {
        for (const char* n : names) Tap(scene->Find(n));
    }
    // Down, two moves on the way and up at the end.
    void Swipe(Vector2 from, Vector2 to) {
        Down(0, from);
        Move(0, from + (to - from) * 0.5f);
        Move(0, to);
        Up(0, to);
    }
    // A point over the on-screen control, where no collider is.
    static Vector2 OverControl() { return {100, 300}; }

    bool Next() { return animator->GetBool("Next"); }
    // Arms step `mode` with Touch from a released, unarmed state with the hint hidden, and checks
    // the outcome: the animation waits and the mode is taken; with a label the step is armed and
    // the hint shows that label, without one nothing is armed and the hint stays hidden.
    template <class S>
    void ExpectArms(S* script, GameObject* hint, int mode, const char* label) {
        SCOPED_TRACE(mode);
        animator->SetBool("Next", true);
        StoryHint::Hide(hint);
        script->bTouchEnable = false;
        script->Touch(mode);
        EXPECT_FALSE(Next());
        EXPECT_EQ(script->_mode, mode);
        EXPECT_EQ(script->bTouchEnable, label != nullptr);
        EXPECT_EQ(Shown(hint), label != nullptr);
        if (label) {
            EXPECT_EQ(Label(hint), label);
        }
    }
    // Plays frames until "Next" is true or the clock passes limit; the time it turned true,
    // or -1.
    double NextAt(double limit) {
        while (Time::time() < limit) {
            if (Next()) return Time::time();
            Frames(1);
        }
        return Next() ? Time::time() : -1;
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds) n += s == sound;
        return n;
    }

    Camera* camera = nullptr;
    GameObject* control = nullptr;
    std::vector<std::string> sounds;

private:
    std::optional<std::string> oldAssetRoot;
};

}  // namespace wl::test
