/*
 * Plain value types for vectors, rotations, colours and rectangles, with the small arithmetic that
 * layout and drawing need. They hold no shared state and their operators return new values.
 * Equality compares the members exactly, without a tolerance.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace wl {

struct Vector2 {
    float x = 0, y = 0;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Quaternion {
    // The default is the identity rotation, not all zeros.
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quaternion&) const = default;
};

// Colour with float channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

// Colour as 8-bit channels, the form vertex colours take.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c) {
        auto byte = [](float v) {
            // Clamped before scaling, so the result fits a byte, and rounded rather than cut: 0.5
            // gives 127.5 and so 128, while 1.7 gives 255.
            return static_cast<uint8_t>(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const {
        // All four edges count as inside, so a point on the border shared by two rectangles is in
        // both. A negative width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// t is not clamped: Lerp(2, 6, 1.5) gives 8.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace wl
