#pragma once
#include <string>

#include "platform/engine/core/Object.h"

namespace wl {

class GameObject;
class Text;

// The touch-gesture hints of the story scripts: an overlay shown while a step waits for the
// child, with an optional text label inside it.
class StoryHint {
public:
    // Hides the overlay and returns its first text label (inactive ones included), or null.
    static Text* Prepare(const Handle<GameObject>& hint);
    static void Show(const Handle<GameObject>& hint);
    static void Hide(const Handle<GameObject>& hint);
    static void SetLabel(const Handle<Text>& label, const std::string& text);
};

}  // namespace wl
