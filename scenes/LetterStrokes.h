#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// The strokes of the capital letters A to Z as polylines in a unit box (x right, y up), and
// the evenly spaced points along them that a child's finger must pass to trace a letter.
class LetterStrokes {
public:
    using Stroke = std::vector<Vector2>;
    static constexpr int kLetters = 26;

    // The strokes of letter index (0 for A up to 25 for Z); none outside that range.
    static const std::vector<Stroke>& Of(int index);
    // Points along every stroke no farther apart than spacing (box units), ends included.
    static std::vector<Vector2> Checkpoints(int index, float spacing);

private:
    static Stroke Arc(float cx, float cy, float rx, float ry, float a0, float a1, int steps = 12);
    static std::vector<std::vector<Stroke>> Build();
};

}  // namespace wl
