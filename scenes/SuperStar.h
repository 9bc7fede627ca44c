#pragma once
#include <string>

#include "scenes/TapStepScript.h"

namespace wl {

// The star story (word "STAR"), one step per index: tap the sheep (0), the trunk (1), the
// letters S, T, A, R in order (2), a star (3 and 4). Taps count on touch-down; a tap step
// wants a collider whose name contains its target. Each right letter also sets the animator
// bool named after it.
class SuperStar : public TapStepScript {
    WL_COMPONENT(SuperStar, TapStepScript)
public:
    static constexpr const char* kWord = "STAR";
    static constexpr int kLetters = 2;

    int _mode = -1;
    std::string letters = kWord;
    int letIndex = 0;

    void Touch(int index);
    void Reset();

    static void Register(Registry& r);

protected:
    void Hit(GameObject* hit) override;
};

}  // namespace wl
