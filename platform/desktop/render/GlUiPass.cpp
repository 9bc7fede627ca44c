/*
 * Turns a UI draw list into as few GL draw calls as its order allows. Draw copies the vertices
 * through Snapped, uploads them with the indices, then walks the commands in order and describes
 * each one as a State. A command whose state matches and whose indices follow on directly joins
 * the running draw. Otherwise flush issues the pending range under the old state, and only then
 * does apply change what differs.
 */
#include "platform/desktop/render/GlUiPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/desktop/render/GlTextureCache.h"
#include "platform/desktop/render/ShaderProgram.h"
#include "platform/engine/ui/UiDrawList.h"

namespace wl {

namespace {

using Vertex = UiDrawList::Vertex;

// The GL state one command draws with; equal states in a row share a draw call.
struct State {
    unsigned texture = 0;
    bool coverage = false;
    bool flipV = false;
    bool blend = true;
    UiDrawList::Clip clip;
    bool operator==(const State&) const = default;
};

// A length computed from corners that is a rounding error short of a whole number is that
// number.
float Snap(float f) {
    // 11.9996 lies within 0.001 of 12 and becomes 12, so the floor taken by the caller gives 12
    // and not 11; 11.5 is left alone.
    const float r = std::round(f);
    return std::fabs(f - r) < 1e-3f ? r : f;
}

// Grows a buffer (never shrinks) and writes `bytes` at its start.
void Fill(GLenum target, size_t bytes, const void* data, size_t& capacity) {
    // At least doubling keeps a slowly growing list from reallocating each frame: at a capacity of
    // 1000, a need of 1100 gives 2000 and a need of 5000 gives 5000. The old contents are lost
    // here, which is harmless because the whole used range is written next. The caller must have
    // bound the buffer to `target`.
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

GlUiPass::GlUiPass() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this index binding, and each attribute pointer records the vertex
    // buffer bound when it is set, so both buffers are bound before the attributes are described.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlUiPass::Snapped(const UiDrawList& list, std::vector<Vertex>& out) {
    out = list.vertices;
    const float h = static_cast<float>(list.height);
    for (const auto& e : list.elements) {
        // Elements that are not upright quads keep the exact positions they were copied with.
        if (!e.quads) continue;
        const uint32_t end =
            std::min<uint32_t>(e.firstVertex + e.vertexCount, static_cast<uint32_t>(out.size()));
        // Corners bottom-left, bottom-right, top-right, top-left; rows counted from the top.
        for (uint32_t i = e.firstVertex; i + 4 <= end; i += 4) {
            Vertex* q = &out[i];
            // The width is floored by itself instead of flooring the right edge, so a quad keeps
            // its size wherever it stands. Left 10.8 and right 31.1 give left 10, width 20 and
            // right 30, where flooring both edges would give a width of 21.
            const float left = std::floor(Snap(q[0].x));
            const float width = std::floor(Snap(q[2].x - q[0].x));
            // y runs upwards in the vertices but rounding is done from the top. With h 600, a top
            // at 570.4 and a bottom at 550.1, top is 29 and height 20, so the corners land on 571
            // and 551.
            const float top = std::floor(Snap(h - q[2].y));
            const float height = std::floor(Snap(q[2].y - q[0].y));
            q[0].x = q[3].x = left;
            q[1].x = q[2].x = left + width;
            q[2].y = q[3].y = h - top;
            q[0].y = q[1].y = h - top - height;
        }
    }
}

void GlUiPass::Draw(const UiDrawList& list, GlTextureCache& textures,
                    const ShaderProgram& program) {
    // Reset before the early return, so an empty list reports zero calls.
    drawCalls_ = 0;
    if (list.commands.empty() || list.indices.empty()) return;
    glUseProgram(program.id());
    glUniform2f(program.Uniform("uScreenSize"), static_cast<float>(list.width),
                static_cast<float>(list.height));
    glUniform1i(program.Uniform("uTexture"), 0);
    const GLint coverageAt = program.Uniform("uCoverage");
    const GLint flipAt = program.Uniform("uFlipV");
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Snapped(list, vertices_);
    Fill(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), vertexCapacity_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(),
         indexCapacity_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    // Alpha uses a source factor of one so that an opaque target stays opaque: half-transparent
    // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    State current;
    // Until the first apply the GL state is whatever earlier drawing left, so everything is set
    // once, even where it equals State's defaults.
    bool started = false;
    uint32_t first = 0, count = 0;
    auto apply = [&](const State& s) {
        if (started && s == current) return;
        if (!started || s.coverage != current.coverage) glUniform1i(coverageAt, s.coverage);
        if (!started || s.flipV != current.flipV) glUniform1i(flipAt, s.flipV);
        if (!started || s.blend != current.blend) {
            if (s.blend)
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (!started || !(s.clip == current.clip)) {
            if (s.clip.enabled) {
                glEnable(GL_SCISSOR_TEST);
                // GL rejects a negative size and would keep the previous box; zero clips
                // everything away instead.
                glScissor(s.clip.x, s.clip.y, std::max(0, s.clip.width),
                          std::max(0, s.clip.height));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        current = s;
        started = true;
    };
    auto flush = [&] {
        if (count == 0) return;
        // Bound again: resolving the next command's texture may have uploaded another.
        glBindTexture(GL_TEXTURE_2D, current.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
        ++drawCalls_;
        count = 0;
    };
    for (const auto& c : list.commands) {
        if (c.indexCount == 0) continue;
        State s;
        if (!c.texture.empty()) {
            GlTextureCache::Resolved t = textures.Resolve(c.texture);
            // A skipped command leaves the running draw open, but its gap in the indices stops the
            // next one from joining.
            if (!t.id) continue;
            s.texture = t.id;
            s.coverage = t.coverage;
            s.flipV = t.bottomUp;
            // A coverage texture stays blended even under solid vertices.
            s.blend = !(c.solidVertices && t.opaque && !t.coverage);
        } else {
            s.texture = textures.white();
            s.blend = !c.solidVertices;
        }
        s.clip = c.clip;
        // With a running draw of first 0 and count 6, only a command starting at index 6 can join;
        // one starting at 12 would pull in indices that are not its own.
        if (started && s == current && c.firstIndex == first + count) {
            count += c.indexCount;  // continues the running draw
            continue;
        }
        // The pending range belongs to the old state, so it has to go out before apply replaces
        // `current`.
        flush();
        apply(s);
        first = c.firstIndex;
        count = c.indexCount;
    }
    // The last range has no following command to push it out.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace wl
