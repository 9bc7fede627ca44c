#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {

class GameObject;

// The interface pass of one frame as flat commands (the ImGui draw-data idea): one vertex and
// one index buffer, and commands that each draw a range of indices as triangles with one
// texture and one clip rectangle, in order, blended over what is below (straight alpha:
// src × a + dst × (1 − a)). Built by UiDrawListBuilder from the scene's canvases; a backend
// only executes it, and tests read it without a GPU.
struct UiDrawList {
    // Screen pixels with the origin at the bottom-left, y up; uv in picture space (see
    // TextureRef); colour as bytes, straight alpha, multiplied with the texel.
    struct Vertex {
        float x = 0, y = 0;
        float u = 0, v = 0;
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    // Scissor rectangle in screen pixels (origin bottom-left); `enabled` false draws
    // unclipped. Integral: the builder rounds to whole pixels.
    struct Clip {
        bool enabled = false;
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Clip&) const = default;
    };
    struct Command {
        TextureRef texture;
        Clip clip;
        uint32_t firstIndex = 0;  // into indices
        uint32_t indexCount = 0;  // a multiple of 3
        // Every vertex alpha is 255: with a texture that has no transparent texel (the backend
        // knows its pixels) blending may be skipped.
        bool solidVertices = true;
    };
    // One drawn graphic, in drawing order: what tests assert on, and what a renderer that
    // draws rectangles faster than triangles (the software one) walks instead of commands.
    struct Element {
        enum class Kind : uint8_t {
            Image,     // a sprite or plain colour rectangle: one quad
            Fill,      // a partly filled image (bar or pie wedge): triangles
            RawImage,  // a named texture (render target, video, camera picture): one quad
            Text,      // shaped text: one quad per visible glyph, its character's vertex colours
        };
        Kind kind = Kind::Image;
        const GameObject* object = nullptr;  // valid while the frame is drawn
        // The first command that draws it: a text whose glyphs lie on several atlas pages
        // spans the commands from here to where its indices end.
        uint32_t command = 0;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
        // Quads: every 4 vertices are an upright rectangle, in the order bottom-left,
        // bottom-right, top-right, top-left, indexed 0 1 2 0 2 3.
        bool quads = true;
        // Text: the character (index into the text's laid-out characters) of each glyph
        // quad, starting at characters[firstCharacter].
        uint32_t firstCharacter = 0;
    };

    int width = 0, height = 0;  // the screen, pixels
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Command> commands;
    std::vector<Element> elements;
    std::vector<uint32_t> characters;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        elements.clear();
        characters.clear();
    }
};

}  // namespace wl
