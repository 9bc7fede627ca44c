#pragma once
#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace wl {

// A word with a short explanation that hides itself after two seconds.
class Hint : public Component {
    WL_COMPONENT(Hint, Component)
public:
    Handle<Text> wordLabel;
    Handle<Text> infoLabel;
    std::function<void()> onHideMethod;

    void Start() override;
    void Show(const std::string& word, const std::string& text);
    void Hide();

    static void Register(class Registry& r);
};

}  // namespace wl
