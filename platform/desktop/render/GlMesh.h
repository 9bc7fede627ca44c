#pragma once
#include <cstdint>
#include <vector>

namespace wl {

// A mesh in GPU buffers: interleaved position, normal and texture coordinate (attributes 0, 1
// and 2 of the mesh shaders) and 32-bit triangle indices.
class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // positions and normals: three floats a vertex; uvs: two (either may be empty: zeros).
    void Upload(const std::vector<float>& positions, const std::vector<float>& normals,
                const std::vector<float>& uvs, const std::vector<uint32_t>& indices);
    void Draw() const;

    int indexCount() const { return indexCount_; }

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int indexCount_ = 0;
};

}  // namespace wl
