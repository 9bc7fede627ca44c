/*
 * Two self-contained GL drawers: one replays an interface draw list, the other covers the
 * framebuffer with a generated picture. Each needs a current context from Open, which builds the
 * program and GL objects once, through Draw, called per frame, to the destructor, which deletes
 * the names. Both leave the framebuffer and viewport to the caller. Neither sets its sampler
 * uniform, so it stays at 0 and texture unit 0 must be the active one.
 */
#pragma once
// Baselines for the renderer benchmarks: the least OpenGL ES a frame needs, written straight
// against GL with no state tracking, batching or caches of the renderer's.
#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/render/ShaderProgram.h"
#include "platform/engine/ui/UiDrawList.h"

namespace wl::bench {

// Maps pixels to clip space: at width 800, x = 0, 400, 800 become -1, 0, 1. Y is not flipped, so y
// = 0 is the bottom edge, the same origin glScissor uses. The three locations must match the
// attribute indices in Open.
inline const char* kBareUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";
// With uCoverage the red channel only scales alpha: red 0.5 under vertex alpha 0.8 gives 0.4, and
// the colour is the vertex's. Otherwise the texel is tinted by the vertex colour.
inline const char* kBareUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform bool uCoverage;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
})";

// One command of an interface list as plain GL: its texture already uploaded.
struct BareCommand {
    // Zero means there is nothing to bind, and Draw skips the command.
    unsigned texture = 0;
    bool coverage = false;
    bool blend = true;
};

// Replays an interface draw list: one upload of its buffers, then per command a bind, the
// blend and clip it asks for and one glDrawElements.
class BareUiReplay {
public:
    bool Open(std::string& error) {
        if (!program_.Build("bare.vert", kBareUiVertex, "bare.frag", kBareUiFragment, true, error))
            return false;
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The vertex array records this binding, so binding vao_ in Draw brings the index buffer
        // back with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        using V = UiDrawList::Vertex;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<void*>(offsetof(V, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<void*>(offsetof(V, u)));
        glEnableVertexAttribArray(2);
        // Four consecutive bytes from r, normalized: 255 reaches the shader as 1.0 and 51 as 0.2.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V),
                              reinterpret_cast<void*>(offsetof(V, r)));
        glBindVertexArray(0);
        return true;
    }
    // GL ignores the name 0, so this also holds when Open failed or never ran.
    ~BareUiReplay() {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
    }
    // commands runs parallel to list.commands and must be at least as long.
    void Draw(const UiDrawList& list, const std::vector<BareCommand>& commands) {
        glUseProgram(program_.id());
        glUniform2f(program_.Uniform("uScreenSize"), float(list.width), float(list.height));
        glBindVertexArray(vao_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiDrawList::Vertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * 4),
                     list.indices.data(), GL_STREAM_DRAW);
        // Alpha has its own source factor, so half-transparent paint over an opaque target keeps
        // alpha at 0.5 + 1 * 0.5 = 1; GL_SRC_ALPHA would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const UiDrawList::Command& c = list.commands[i];
            if (!commands[i].texture) continue;
            glBindTexture(GL_TEXTURE_2D, commands[i].texture);
            glUniform1i(program_.Uniform("uCoverage"), commands[i].coverage);
            if (commands[i].blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            if (c.clip.enabled) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // Indices are 32-bit, so the offset is in bytes: firstIndex 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(uintptr_t(c.firstIndex) * 4));
        }
        // A scissor left on would also clip the caller's next glClear.
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

private:
    ShaderProgram program_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

// One blended, linearly filtered textured quad over the whole bound framebuffer.
class FullScreenQuad {
public:
    bool Open(int width, int height, std::string& error) {
        // Vertices 0, 1, 2 give c = (0,0), (2,0), (0,2), hence clip corners (-1,-1), (3,-1),
        // (-1,3): one triangle that overhangs the screen, with vUv running 0 to 1 across the
        // visible part.
        const char* vs = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 c = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = c;
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
})";
        const char* fs = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); })";
        if (!program_.Build("quad.vert", vs, "quad.frag", fs, true, error)) return false;
        std::vector<uint8_t> pixels(size_t(width) * height * 4);
        // i / 4 is the pixel index. At width 800, pixel 1000 gets red 1000 % 251 = 247 and green
        // 1, its row. Alpha 200 keeps the picture translucent, so blending changes the result.
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = uint8_t(i / 4 % 251);
            pixels[i + 1] = uint8_t(i / 4 / width % 241);
            pixels[i + 2] = 128;
            pixels[i + 3] = 200;
        }
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // The default minifying filter needs mipmaps; with only level 0 uploaded the texture would
        // be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Stays without attributes, since the shader works from gl_VertexID alone.
        glGenVertexArrays(1, &vao_);
        return true;
    }
    ~FullScreenQuad() {
        glDeleteTextures(1, &texture_);
        glDeleteVertexArrays(1, &vao_);
    }
    // Blended, or opaque as a camera picture behind a view is drawn.
    void Draw(bool blend = true) {
        glUseProgram(program_.id());
        glBindVertexArray(vao_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Opaque drawing relies on blending being off on entry; every call leaves it off.
        if (blend) glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

private:
    ShaderProgram program_;
    unsigned texture_ = 0, vao_ = 0;
};

}  // namespace wl::bench
