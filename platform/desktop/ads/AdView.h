#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"

namespace wl {

class GameObject;
class Scene;
class Sprite;

// An ad on the desktop's screen: its picture with buttons and labels over it, on a canvas above
// everything the app draws. An Android ad view lies over the app while the app's scenes change
// beneath it, so the view's objects are built in the active scene and again in every scene
// that replaces it, until the view is hidden. Its objects are found by name like the app's
// (scripts tap them); a tap on the picture or a button reaches the tap callback with the name.
class AdView {
public:
    // Above every canvas of the app.
    static constexpr int kSortingOrder = 32000;
    // Layouts are in units of a 1080 × 1920 screen.
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    struct Item {
        std::string name;
        std::string label;
        Vector2 anchor{1, 1};  // the point of the ad's rectangle the item sits at
        Vector2 size{200, 80};
        Vector2 offset{0, 0};
        bool button = true;  // a label only when false
        bool active = true;
    };
    struct Layout {
        std::string name;  // the root object
        // Where on the screen: anchors, and a size and offset around them (a centred box has
        // both anchors at one point).
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        Vector2 size{0, 0};
        Vector2 offset{0, 0};
        std::string pictureName;
        std::shared_ptr<Sprite> picture;
        std::vector<Item> items;
    };
    using Tap = std::function<void(const std::string& name)>;

    AdView(Layout layout, Tap tap);
    ~AdView();
    AdView(const AdView&) = delete;
    AdView& operator=(const AdView&) = delete;

    void Show();
    void Hide();
    bool shown() const { return shown_; }
    void SetLabel(const std::string& item, const std::string& text);
    void SetActive(const std::string& item, bool active);
    const Layout& layout() const { return layout_; }
    // The root object in the active scene; null while hidden or before a scene exists.
    GameObject* root() const;

private:
    void Build(Scene& scene);
    void TearDown();
    Item* FindItem(const std::string& name);

    Layout layout_;
    Tap tap_;
    bool shown_ = false;
    int subscription_ = 0;
    // Buttons outlive the view until the end of their frame; their taps check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Handle<GameObject> root_;
    std::map<std::string, Handle<GameObject>> objects_;
};

}  // namespace wl
