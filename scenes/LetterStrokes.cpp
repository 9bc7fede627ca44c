/*
 * Describes letter shapes as point lists and samples them into checkpoints. Of has Build make the
 * whole table on its first call, and Checkpoints walks the strokes Of returns, one straight
 * segment at a time. Curves are short straight pieces, computed by Arc or placed by hand. Results
 * stay in box units, so the caller scales and shifts them.
 */
#include "scenes/LetterStrokes.h"

#include <algorithm>
#include <cmath>

namespace wl {

// An arc around (cx, cy) with radii rx, ry from angle a0 to a1 (degrees, counter-clockwise
// when a1 > a0).
LetterStrokes::Stroke LetterStrokes::Arc(float cx, float cy, float rx, float ry, float a0, float a1,
                                         int steps) {
    Stroke s;
    // Both ends are included, so 12 steps give 13 points. steps is the divisor and has to be at
    // least 1.
    for (int i = 0; i <= steps; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / steps) * 3.14159265f / 180.f;
        s.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return s;
}

std::vector<std::vector<LetterStrokes::Stroke>> LetterStrokes::Build() {
    // Going from 50 to 310 degrees passes through 180, the left side, and leaves the opening on
    // the right.
    const Stroke c = Arc(0.55f, 0.5f, 0.45f, 0.5f, 50, 310);
    // G goes on from the lower end of C, near (0.84, 0.12), up to (0.85, 0.45) and then inward, as
    // one stroke.
    Stroke g = c;
    g.push_back({0.85f, 0.45f});
    g.push_back({0.55f, 0.45f});
    // 90 to 450 degrees is a full turn, so the ring starts and ends at the top, in 16 pieces of
    // 22.5 degrees.
    const Stroke o = Arc(0.5f, 0.5f, 0.45f, 0.5f, 90, 450, 16);
    const Stroke bowl = {{0, 1}, {0.7f, 1}, {0.9f, 0.85f}, {0.9f, 0.65f}, {0.7f, 0.5f}, {0, 0.5f}};
    // The position in this list is the letter index, and Of checks only against kLetters, so the
    // order and the 26 entries must be kept.
    return {
        /*A*/ {{{0, 0}, {0.5f, 1}, {1, 0}}, {{0.25f, 0.5f}, {0.75f, 0.5f}}},
        /*B*/
        {{{0, 0}, {0, 1}}, bowl, {{0.7f, 0.5f}, {0.95f, 0.3f}, {0.95f, 0.2f}, {0.7f, 0}, {0, 0}}},
        /*C*/ {c},
        /*D*/ {{{0, 0}, {0, 1}, {0.5f, 1}, {0.9f, 0.75f}, {0.9f, 0.25f}, {0.5f, 0}, {0, 0}}},
        /*E*/ {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}, {{0, 0.5f}, {0.8f, 0.5f}}},
        /*F*/ {{{1, 1}, {0, 1}, {0, 0}}, {{0, 0.5f}, {0.8f, 0.5f}}},
        /*G*/ {g},
        /*H*/ {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}},
        /*I*/ {{{0.5f, 0}, {0.5f, 1}}, {{0.2f, 1}, {0.8f, 1}}, {{0.2f, 0}, {0.8f, 0}}},
        /*J*/
        {{{0.2f, 1}, {0.9f, 1}},
         {{0.7f, 1}, {0.7f, 0.2f}, {0.5f, 0}, {0.25f, 0.05f}, {0.1f, 0.25f}}},
        /*K*/ {{{0, 0}, {0, 1}}, {{0.9f, 1}, {0, 0.45f}}, {{0.25f, 0.6f}, {0.9f, 0}}},
        /*L*/ {{{0, 1}, {0, 0}, {0.9f, 0}}},
        /*M*/ {{{0, 0}, {0, 1}, {0.5f, 0.4f}, {1, 1}, {1, 0}}},
        /*N*/ {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        /*O*/ {o},
        /*P*/ {{{0, 0}, {0, 1}}, bowl},
        /*Q*/ {o, {{0.6f, 0.3f}, {1, 0}}},
        /*R*/ {{{0, 0}, {0, 1}}, bowl, {{0.45f, 0.5f}, {0.95f, 0}}},
        /*S*/
        {{{0.9f, 0.85f},
          {0.6f, 1},
          {0.25f, 0.95f},
          {0.1f, 0.75f},
          {0.3f, 0.55f},
          {0.7f, 0.45f},
          {0.9f, 0.25f},
          {0.75f, 0.05f},
          {0.4f, 0},
          {0.1f, 0.15f}}},
        /*T*/ {{{0, 1}, {1, 1}}, {{0.5f, 1}, {0.5f, 0}}},
        /*U*/ {{{0, 1}, {0, 0.3f}, {0.2f, 0.05f}, {0.5f, 0}, {0.8f, 0.05f}, {1, 0.3f}, {1, 1}}},
        /*V*/ {{{0, 1}, {0.5f, 0}, {1, 1}}},
        /*W*/ {{{0, 1}, {0.25f, 0}, {0.5f, 0.6f}, {0.75f, 0}, {1, 1}}},
        /*X*/ {{{0, 1}, {1, 0}}, {{1, 1}, {0, 0}}},
        /*Y*/ {{{0, 1}, {0.5f, 0.5f}, {1, 1}}, {{0.5f, 0.5f}, {0.5f, 0}}},
        /*Z*/ {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
    };
}

const std::vector<LetterStrokes::Stroke>& LetterStrokes::Of(int index) {
    // Function statics are built once and live until the program ends, so the returned references
    // stay valid; none gives an index out of range something to refer to.
    static const std::vector<std::vector<Stroke>> letters = Build();
    static const std::vector<Stroke> none;
    if (index < 0 || index >= kLetters) return none;
    return letters[static_cast<size_t>(index)];
}

std::vector<Vector2> LetterStrokes::Checkpoints(int index, float spacing) {
    std::vector<Vector2> out;
    // Written as a negation so that NaN is turned away along with zero and negative spacing,
    // before the division below.
    if (!(spacing > 0)) return out;
    for (const Stroke& s : Of(index)) {
        if (s.empty()) continue;
        // The first point is added here and each segment adds only its later points, so a corner
        // between two segments is not doubled.
        out.push_back(s.front());
        for (size_t i = 1; i < s.size(); ++i) {
            const Vector2 a = s[i - 1], b = s[i];
            const float length = (b - a).Magnitude();
            // Rounding up keeps the gaps within spacing: length 1 at spacing 0.3 gives 4 steps of
            // 0.25. The minimum of 1 keeps the end of a zero-length segment.
            const int steps = std::max(1, static_cast<int>(std::ceil(length / spacing)));
            for (int k = 1; k <= steps; ++k)
                out.push_back(a + (b - a) * (static_cast<float>(k) / steps));
        }
    }
    return out;
}

}  // namespace wl
