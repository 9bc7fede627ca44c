/*
 * Builds engine meshes from glTF primitives, one Mesh per primitive, grouped by the glTF mesh they
 * belong to. Read walks the document and calls Primitive, which reads the positions first, since
 * their count is what each other attribute and index is checked against, then adds normals,
 * texture coordinates, skin and triangles. One Totals runs through the whole walk, so the limits
 * hold for the document and not per mesh. The first failure ends the read, and its message names
 * the mesh and primitive.
 */
#include "platform/engine/model/GltfMeshReader.h"

#include "platform/engine/model/GltfAccessor.h"
#include "platform/engine/model/GltfAxes.h"

namespace wl {

namespace {

// The accessor number of a named attribute, or -1 when the primitive lacks it; callers take any
// negative number as absent.
int Attribute(const tinygltf::Primitive& p, const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// Reads a float attribute and insists on one value per vertex: a VEC3 for 10 vertices must give 30
// floats. Callers can then index by vertex without further checks. `what` starts the message.
Result<std::vector<float>> PerVertex(const tinygltf::Model& m, int accessor, int type,
                                     bool normalized, size_t count, const char* what,
                                     const GltfLimits& limits) {
    auto values = GltfAccessor::Floats(m, accessor, type, normalized, limits);
    if (!values) return Failure(std::string(what) + ": " + values.error());
    const size_t n = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
    if (values->size() != count * n)
        return Failure(std::string(what) + ": " + std::to_string(values->size() / n) +
                       " values for " + std::to_string(count) + " vertices");
    return values;
}

}  // namespace

// Brings indexed, unindexed, strip and fan input to one plain triangle list in the engine's
// winding. Indices are checked against `vertices` before they are used, so the list handed back
// names existing vertices.
Result<std::vector<uint32_t>> GltfMeshReader::Triangles(const tinygltf::Model& m,
                                                        const tinygltf::Primitive& p,
                                                        size_t vertices, const GltfLimits& limits) {
    std::vector<uint32_t> given;
    if (p.indices >= 0) {
        auto read = GltfAccessor::Indices(m, p.indices, limits);
        if (!read) return Failure("indices: " + read.error());
        given = std::move(read).value();
        for (size_t i = 0; i < given.size(); ++i)
            if (given[i] >= vertices)
                return Failure("index " + std::to_string(given[i]) + " (at " + std::to_string(i) +
                               ") is past the " + std::to_string(vertices) + " vertices");
    } else {
        // Without indices the vertices are taken in order, as if the file had listed 0, 1, 2 and
        // so on.
        given.resize(vertices);
        for (size_t i = 0; i < vertices; ++i) given[i] = static_cast<uint32_t>(i);
    }
    // Each triangle in glTF's counter-clockwise order; turned round at the end.
    std::vector<uint32_t> out;
    // A negative mode means none was given, for which glTF prescribes triangles.
    const int mode = p.mode < 0 ? TINYGLTF_MODE_TRIANGLES : p.mode;
    if (mode == TINYGLTF_MODE_TRIANGLES) {
        if (given.size() % 3 != 0)
            return Failure(std::to_string(given.size()) + " indices are not whole triangles");
        out = std::move(given);
    } else if (mode == TINYGLTF_MODE_TRIANGLE_STRIP || mode == TINYGLTF_MODE_TRIANGLE_FAN) {
        // Each index from the third on closes one triangle, so fewer than three give none. A strip
        // 0 1 2 3 4 becomes (0,1,2), (2,1,3), (2,3,4): odd steps swap their first two corners, or
        // every second triangle would face the other way. A fan 0 1 2 3 becomes (0,1,2), (0,2,3).
        for (size_t i = 2; i < given.size(); ++i) {
            if (mode == TINYGLTF_MODE_TRIANGLE_FAN)
                out.insert(out.end(), {given[0], given[i - 1], given[i]});
            else if (i % 2 == 0)
                out.insert(out.end(), {given[i - 2], given[i - 1], given[i]});
            else
                out.insert(out.end(), {given[i - 1], given[i - 2], given[i]});
        }
    } else {
        return Failure("mode " + std::to_string(mode) + " (points or lines) is not supported");
    }
    // Mirroring the positions reverses the winding, so each triangle's last two corners are
    // swapped to match: (0,1,2) becomes (0,2,1).
    for (size_t i = 0; i + 2 < out.size(); i += 3) std::swap(out[i + 1], out[i + 2]);
    return out;
}

// Fills joints and weights, one of each per vertex, or leaves both empty when the primitive has
// neither. mesh.positions must be filled already, as its size is the vertex count. A failure can
// leave the mesh partly filled; Primitive then drops it.
Result<void> GltfMeshReader::Skin(const tinygltf::Model& m, const tinygltf::Primitive& p,
                                  const GltfLimits& limits, Mesh& mesh) {
    const int joints = Attribute(p, "JOINTS_0"), weights = Attribute(p, "WEIGHTS_0");
    if (joints < 0 && weights < 0) return {};
    if (joints < 0 || weights < 0) return Failure("JOINTS_0 and WEIGHTS_0 come together");
    const size_t n = mesh.positions.size();
    auto j = GltfAccessor::Joints(m, joints, limits);
    if (!j) return Failure("JOINTS_0: " + j.error());
    if (j->size() != n) return Failure("JOINTS_0: not one per vertex");
    auto w = PerVertex(m, weights, TINYGLTF_TYPE_VEC4, true, n, "WEIGHTS_0", limits);
    if (!w) return w.failure();
    mesh.joints = std::move(j).value();
    mesh.weights.resize(n);
    for (size_t i = 0; i < n; ++i) {
        glm::vec4 v(w->at(i * 4), w->at(i * 4 + 1), w->at(i * 4 + 2), w->at(i * 4 + 3));
        if (v.x < 0 || v.y < 0 || v.z < 0 || v.w < 0)
            return Failure("WEIGHTS_0: vertex " + std::to_string(i) + " has a negative weight");
        // Weights are divided by their sum: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). Negative
        // ones were refused above, so a sum of zero means all four are zero.
        const float sum = v.x + v.y + v.z + v.w;
        // A vertex bound to nothing follows its first joint; a joint of no weight is joint 0,
        // so whatever a file left there names no missing joint.
        mesh.weights[i] = sum > 0 ? v / sum : glm::vec4(1, 0, 0, 0);
        for (int k = 0; k < 4; ++k)
            if (mesh.weights[i][k] == 0) mesh.joints[i][k] = 0;
    }
    return {};
}

// Makes one Mesh, or fails without handing out a partial one. `totals` is raised as it goes and
// carries over to the next primitive.
Result<std::shared_ptr<Mesh>> GltfMeshReader::Primitive(const tinygltf::Model& m,
                                                        const tinygltf::Primitive& p,
                                                        const GltfLimits& limits, Totals& totals) {
    const int position = Attribute(p, "POSITION");
    if (position < 0) return Failure("no POSITION");
    auto positions = GltfAccessor::Floats(m, position, TINYGLTF_TYPE_VEC3, false, limits);
    if (!positions) return Failure("POSITION: " + positions.error());
    const size_t n = positions->size() / 3;
    // Counted before the engine mesh is sized. Primitives that share one accessor count it each
    // time, because each gets its own copy.
    totals.vertices += n;
    if (totals.vertices > limits.maxVertices)
        return Failure("more than " + std::to_string(limits.maxVertices) + " vertices in all");
    auto mesh = std::make_shared<Mesh>();
    mesh->positions.resize(n);
    for (size_t i = 0; i < n; ++i)
        mesh->positions[i] = GltfAxes::Point(
            {(*positions)[i * 3], (*positions)[i * 3 + 1], (*positions)[i * 3 + 2]});
    // Normals go through the same axis change as positions, so the two stay in one frame. A
    // primitive without them leaves the list empty.
    if (int normal = Attribute(p, "NORMAL"); normal >= 0) {
        auto normals = PerVertex(m, normal, TINYGLTF_TYPE_VEC3, false, n, "NORMAL", limits);
        if (!normals) return normals.failure();
        mesh->normals.resize(n);
        for (size_t i = 0; i < n; ++i)
            mesh->normals[i] =
                GltfAxes::Point({(*normals)[i * 3], (*normals)[i * 3 + 1], (*normals)[i * 3 + 2]});
    }
    // Both use picture space: (0, 0) at the top left, v downwards.
    if (int uv = Attribute(p, "TEXCOORD_0"); uv >= 0) {
        auto uvs = PerVertex(m, uv, TINYGLTF_TYPE_VEC2, true, n, "TEXCOORD_0", limits);
        if (!uvs) return uvs.failure();
        mesh->uvs.resize(n);
        for (size_t i = 0; i < n; ++i) mesh->uvs[i] = {(*uvs)[i * 2], (*uvs)[i * 2 + 1]};
    }
    if (auto skin = Skin(m, p, limits, *mesh); !skin) return skin.failure();
    auto triangles = Triangles(m, p, n, limits);
    if (!triangles) return triangles.failure();
    // Counts the expanded list: a strip of 5 indices adds 9.
    totals.indices += triangles->size();
    if (totals.indices > limits.maxIndices)
        return Failure("more than " + std::to_string(limits.maxIndices) + " indices in all");
    mesh->indices = std::move(triangles).value();
    return mesh;
}

// Gives one entry per glTF mesh, even one without primitives, so that a node's mesh number indexes
// the result. The first primitive's Mesh takes the entry's name and later ones add their number:
// "Body", "Body 1", "Body 2".
Result<std::vector<GltfModel::MeshEntry>> GltfMeshReader::Read(const tinygltf::Model& m,
                                                               const GltfLimits& limits) {
    std::vector<GltfModel::MeshEntry> out;
    Totals totals;
    for (size_t i = 0; i < m.meshes.size(); ++i) {
        const tinygltf::Mesh& source = m.meshes[i];
        GltfModel::MeshEntry entry;
        entry.name = source.name.empty() ? "Mesh " + std::to_string(i) : source.name;
        for (size_t k = 0; k < source.primitives.size(); ++k) {
            const tinygltf::Primitive& p = source.primitives[k];
            const std::string where =
                "mesh " + std::to_string(i) + " primitive " + std::to_string(k) + ": ";
            // -1 stands for no material. Checking the upper end here lets GltfModel::Instantiate
            // index the materials without a test of its own.
            if (p.material < -1 || p.material >= static_cast<int>(m.materials.size()))
                return Failure(where + "material " + std::to_string(p.material) +
                               " does not exist");
            auto mesh = Primitive(m, p, limits, totals);
            if (!mesh) return Failure(where + mesh.error());
            (*mesh)->name = k == 0 ? entry.name : entry.name + " " + std::to_string(k);
            entry.primitives.push_back({std::move(mesh).value(), p.material});
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace wl
