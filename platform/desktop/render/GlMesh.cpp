/*
 * Turns an engine mesh into GPU buffers and draws them with one indexed call. Upload checks the
 * indices, interleaves the vertex data and records buffers and layout in a vertex array object;
 * Draw then only has to bind that object. The same GL names are reused by later uploads, and the
 * index count is written last and decides whether Draw does anything.
 */
#include "platform/desktop/render/GlMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/world/Mesh.h"

namespace wl {

GlMesh::~GlMesh() {
    if (skinVbo_) glDeleteBuffers(1, &skinVbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    // Indices past the vertices would read outside the buffer: such a mesh draws nothing.
    for (uint32_t i : mesh.indices)
        if (i >= count) {
            // Buffers from an earlier upload may remain, but a count of 0 makes Draw return before
            // it touches them.
            indexCount_ = 0;
            return;
        }
    // Eight floats a vertex: position at 0, normal at 3, texture coordinate at 6. The zero fill
    // supplies whatever the shorter normal or uv arrays don't cover.
    std::vector<float> interleaved(count * 8, 0.f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &interleaved[i * 8];
        for (int k = 0; k < 3; ++k) v[k] = mesh.positions[i][k];
        if (i < mesh.normals.size())
            for (int k = 0; k < 3; ++k) v[3 + k] = mesh.normals[i][k];
        if (i < mesh.uvs.size())
            for (int k = 0; k < 2; ++k) v[6 + k] = mesh.uvs[i][k];
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // The vertex array object remembers this binding, so it must be bound first; Draw relies on
    // that and binds no index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * 4),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) {
        static const GLint sizes[] = {3, 3, 2};
        static const std::size_t offsets[] = {0, 3, 6};
        glEnableVertexAttribArray(a);
        // Offsets count floats and become bytes here: texture coordinates start at 6 * 4 = 24
        // within a stride of 32.
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[a] * sizeof(float)));
    }
    // Needs the vertex array object still bound, since attributes 3 and 4 are recorded in it too.
    UploadSkin(mesh);
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(mesh.indices.size());
}

void GlMesh::UploadSkin(const Mesh& mesh) {
    skinned_ = mesh.skinned();
    // A mesh that was skinned at its last upload would otherwise keep these attributes enabled,
    // reading joints and weights that no longer belong to it.
    if (!skinned_) {
        glDisableVertexAttribArray(3);
        glDisableVertexAttribArray(4);
        return;
    }
    // Per vertex: four joint indices as 16-bit integers, then four float weights.
    struct Skin {
        uint16_t joints[4];
        float weights[4];
    };
    std::vector<Skin> skin(mesh.positions.size());
    for (std::size_t i = 0; i < skin.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            // Joints and weights are read for every position, so a skinned mesh must have as many
            // of both as it has positions.
            skin[i].joints[k] = mesh.joints[i][k];
            skin[i].weights[k] = mesh.weights[i][k];
        }
    if (!skinVbo_) glGenBuffers(1, &skinVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, skinVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(Skin)), skin.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(3);
    // Not normalised: joint 3 reaches the shader as 3.0, not as a fraction of 65535.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(Skin),
                          reinterpret_cast<void*>(offsetof(Skin, joints)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Skin),
                          reinterpret_cast<void*>(offsetof(Skin, weights)));
}

void GlMesh::Draw() const {
    if (!vao_ || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace wl
