#pragma once

namespace wl {

class Mesh;

// A mesh in GPU buffers: interleaved position, normal and texture coordinate (attributes 0, 1
// and 2 of the mesh shaders), for a skinned mesh its joints and weights in a buffer of their
// own (attributes 3 and 4, read only by the skinned vertex stage), and 32-bit triangle indices.
class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Missing normals or texture coordinates upload as zeros; a mesh with an index past its
    // vertices draws nothing.
    void Upload(const Mesh& mesh);
    void Draw() const;

    int indexCount() const { return indexCount_; }
    bool skinned() const { return skinned_; }

private:
    void UploadSkin(const Mesh& mesh);

    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, skinVbo_ = 0;
    int indexCount_ = 0;
    bool skinned_ = false;
};

}  // namespace wl
