#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"

namespace wl {

class BaseScript;
class Image;
class Registry;

// Our stand-in for the letter-tracing game on the desktop. When its object is shown (the
// story's animation does that after `Write`), it reads "ALPHABET_INDEX_KEY", shows that letter
// as dots along its strokes over the screen, and lights each dot the child's finger passes
// over. Once every dot is lit it tells the story's script (`WriteCompleted`) and hides itself,
// and the story goes on.
class LetterTracing : public Component {
    WL_COMPONENT(LetterTracing, Component)
public:
    static constexpr float kSpacing = 0.1f;   // between dots, in letter heights
    static constexpr float kReach = 0.12f;    // how near the finger must pass, the same unit
    static constexpr float kBoxShare = 0.6f;  // letter height against the shorter screen side
    static constexpr Color kPending{0.55f, 0.55f, 0.6f, 0.9f};
    static constexpr Color kTraced{0.2f, 0.75f, 0.3f, 1};
    static constexpr int kOverlayOrder = 100;  // above the story's own interface

    // The script to release; empty: the first BaseScript above this object.
    Handle<BaseScript> script;
    int letter = 0;  // 0 for A up to 25 for Z

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Dot centres in screen pixels and whether each is lit.
    const std::vector<Vector2>& points() const { return points_; }
    const std::vector<bool>& traced() const { return traced_; }

    static void Register(Registry& r);

private:
    static GameObject* AddRect(GameObject* parent, const std::string& name, Vector2 centre,
                               Vector2 size);
    static float SegmentDistance(Vector2 p, Vector2 a, Vector2 b);
    void Build();
    void Trace(Vector2 from, Vector2 to);
    void Finish();
    Handle<GameObject> overlay_;
    std::vector<Vector2> points_;
    std::vector<bool> traced_;
    std::vector<Handle<Image>> dots_;
    std::map<int, Vector2> last_;  // where each finger was last frame
    float reach_ = 0;
    int builtWidth_ = 0, builtHeight_ = 0;
};

}  // namespace wl
