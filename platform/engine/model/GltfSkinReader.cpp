/*
 * Turns the skins of a glTF document into the model's own form, then checks them against the nodes
 * and meshes that use them. Read needs only the document: it checks joint and skeleton indices
 * against the node count and converts the bind matrices, and the first bad skin fails the whole
 * read. CheckUse runs on the filled model, because whether a joint is instantiated and which mesh
 * a node pairs with a skin are known only then. Failures name the skin or node by its index.
 */
#include "platform/engine/model/GltfSkinReader.h"

#include <algorithm>

#include "platform/engine/model/GltfAccessor.h"
#include "platform/engine/model/GltfAxes.h"

namespace wl {

Result<std::vector<GltfModel::Skin>> GltfSkinReader::Read(const tinygltf::Model& m,
                                                          const GltfLimits& limits) {
    std::vector<GltfModel::Skin> out;
    for (size_t i = 0; i < m.skins.size(); ++i) {
        const tinygltf::Skin& source = m.skins[i];
        const std::string where = "skin " + std::to_string(i) + ": ";
        if (source.joints.empty()) return Failure(where + "no joints");
        if (source.joints.size() > limits.maxJointsPerSkin)
            return Failure(where + std::to_string(source.joints.size()) +
                           " joints pass the limit of " + std::to_string(limits.maxJointsPerSkin));
        GltfModel::Skin skin;
        // The file's order is kept: vertices name a joint by its position in this list, and the
        // bind matrices follow the same order.
        for (int joint : source.joints) {
            if (joint < 0 || static_cast<size_t>(joint) >= m.nodes.size())
                return Failure(where + "joint node " + std::to_string(joint) + " does not exist");
            skin.joints.push_back(joint);
        }
        if (source.skeleton >= static_cast<int>(m.nodes.size()))
            return Failure(where + "skeleton node " + std::to_string(source.skeleton) +
                           " does not exist");
        // Every negative value becomes -1, the one mark for a skin without a skeleton node.
        skin.skeleton = std::max(source.skeleton, -1);
        // Identity matrices stand unless the file names an accessor, so there is one matrix per
        // joint either way.
        skin.inverseBindMatrices.assign(skin.joints.size(), glm::mat4(1));
        if (source.inverseBindMatrices >= 0) {
            auto values = GltfAccessor::Floats(m, source.inverseBindMatrices, TINYGLTF_TYPE_MAT4,
                                               false, limits);
            if (!values) return Failure(where + "inverse bind matrices: " + values.error());
            // Sixteen floats make a matrix, so a skin with 2 joints needs exactly 32; a surplus is
            // refused as well as a shortage.
            if (values->size() != skin.joints.size() * 16)
                return Failure(where + "not one inverse bind matrix per joint");
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                glm::mat4 given;
                // The file stores matrices column by column and glm indexes the column first. For
                // joint 1, k = 13 reads value 29 into given[3][1], the y part of the translation.
                for (int k = 0; k < 16; ++k)
                    given[k / 4][k % 4] = (*values)[j * 16 + static_cast<size_t>(k)];
                skin.inverseBindMatrices[j] = GltfAxes::Matrix(given);
            }
        }
        out.push_back(std::move(skin));
    }
    return out;
}

Result<void> GltfSkinReader::CheckUse(const GltfModel& model) {
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const GltfModel::Node& node = model.nodes[i];
        // Nodes left out of the built scene are skipped, so a skin used only by them cannot fail
        // the model here.
        if (node.skin < 0 || !node.instantiated) continue;
        const std::string where =
            "node " + std::to_string(i) + " with skin " + std::to_string(node.skin) + ": ";
        // Nodes, skins and meshes must all be filled in before this call, since node.skin and
        // node.mesh are used directly as indices.
        const GltfModel::Skin& skin = model.skins[static_cast<size_t>(node.skin)];
        for (int joint : skin.joints)
            if (!model.nodes[static_cast<size_t>(joint)].instantiated)
                return Failure(where + "joint node " + std::to_string(joint) +
                               " is not in the scene");
        for (const auto& p : model.meshes[static_cast<size_t>(node.mesh)].primitives)
            for (const auto& j : p.mesh->joints)
                for (int k = 0; k < 4; ++k)
                    if (j[k] >= skin.joints.size())
                        return Failure(where + "mesh " + std::to_string(node.mesh) +
                                       " names joint " + std::to_string(j[k]) + " of " +
                                       std::to_string(skin.joints.size()));
    }
    return {};
}

}  // namespace wl
