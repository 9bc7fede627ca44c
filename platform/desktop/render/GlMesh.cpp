#include "platform/desktop/render/GlMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace wl {

GlMesh::~GlMesh() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(const std::vector<float>& positions, const std::vector<float>& normals,
                    const std::vector<float>& uvs, const std::vector<uint32_t>& indices) {
    const std::size_t count = positions.size() / 3;
    std::vector<float> interleaved(count * 8, 0.f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &interleaved[i * 8];
        for (int k = 0; k < 3; ++k) v[k] = positions[i * 3 + k];
        if (normals.size() >= (i + 1) * 3)
            for (int k = 0; k < 3; ++k) v[3 + k] = normals[i * 3 + k];
        if (uvs.size() >= (i + 1) * 2)
            for (int k = 0; k < 2; ++k) v[6 + k] = uvs[i * 2 + k];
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
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) {
        static const GLint sizes[] = {3, 3, 2};
        static const std::size_t offsets[] = {0, 3, 6};
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[a] * sizeof(float)));
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(indices.size());
}

void GlMesh::Draw() const {
    if (!vao_ || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace wl
