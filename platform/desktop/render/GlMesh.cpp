#include "platform/desktop/render/GlMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/world/Mesh.h"

namespace wl {

GlMesh::~GlMesh() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    // Indices past the vertices would read outside the buffer: such a mesh draws nothing.
    for (uint32_t i : mesh.indices)
        if (i >= count) {
            indexCount_ = 0;
            return;
        }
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * 4),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) {
        static const GLint sizes[] = {3, 3, 2};
        static const std::size_t offsets[] = {0, 3, 6};
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[a] * sizeof(float)));
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(mesh.indices.size());
}

void GlMesh::Draw() const {
    if (!vao_ || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace wl
