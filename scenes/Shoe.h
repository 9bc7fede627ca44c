#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class AudioClip;
class AudioSource;
class Registry;

// The shoe story judges every tap while taps are allowed: the animator integer "Result" is 1
// for the asked object and -1 (with the error sound) for any other. It does not use "Next".
class Shoe : public Component {
    WL_COMPONENT(Shoe, Component)
public:
    static constexpr const char* kResult = "Result";

    std::shared_ptr<AudioClip> errorAudioClip;
    bool bTouchEnable = false;
    std::string touchName;
    Handle<Animator> animator;
    Handle<AudioSource> audioSource;

    void Start() override;
    void Update() override;

    void SetTouchEnable(const std::string& name);
    void SetTouchDisable();
    void ResetTouch();

    static void Register(Registry& r);

private:
    void SetResult(int value);
};

}  // namespace wl
