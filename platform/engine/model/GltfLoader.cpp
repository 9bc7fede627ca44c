/*
 * Loads a glTF model from memory or from a file, all or nothing. LoadFile reads the file and
 * passes it to Parse with a resolver for its folder; Parse has GltfParser make the document, then
 * Build runs the readers over it in order of dependence. Failures come back as messages with the
 * model's name in front.
 */
#include "platform/engine/model/GltfLoader.h"

#include <filesystem>

#include "platform/engine/model/GltfAnimationReader.h"
#include "platform/engine/model/GltfFileResolver.h"
#include "platform/engine/model/GltfMaterialReader.h"
#include "platform/engine/model/GltfMeshReader.h"
#include "platform/engine/model/GltfNodeReader.h"
#include "platform/engine/model/GltfParser.h"
#include "platform/engine/model/GltfSkinReader.h"

namespace wl {

namespace {

Result<std::shared_ptr<const GltfModel>> Build(const tinygltf::Model& m, const std::string& name,
                                               const GltfLimits& limits) {
    // A file lists here what it cannot be shown correctly without, so one unknown name refuses it.
    // Extensions that are merely used are not looked at here.
    for (const std::string& e : m.extensionsRequired)
        if (e != "KHR_materials_unlit") return Failure("requires extension " + e);
    if (m.buffers.size() > limits.maxBuffers)
        return Failure(std::to_string(m.buffers.size()) + " buffers pass the limit of " +
                       std::to_string(limits.maxBuffers));
    auto model = std::make_shared<GltfModel>();
    model->name = name;
    // Images come first because the materials are built from them.
    auto images = GltfMaterialReader::Images(m, limits);
    if (!images) return images.failure();
    auto materials = GltfMaterialReader::Materials(m, *images, name, limits);
    if (!materials) return materials.failure();
    auto meshes = GltfMeshReader::Read(m, limits);
    if (!meshes) return meshes.failure();
    auto skins = GltfSkinReader::Read(m, limits);
    if (!skins) return skins.failure();
    model->images = std::move(images).value();
    model->materials = std::move(materials).value();
    // One name per source material, in the file's order, even when it is empty.
    for (const auto& source : m.materials) model->materialNames.push_back(source.name);
    model->defaultMaterial = GltfMaterialReader::Default();
    model->meshes = std::move(meshes).value();
    model->skins = std::move(skins).value();
    // Nodes are read into the model itself, so its meshes, materials and skins are moved in
    // beforehand.
    if (auto nodes = GltfNodeReader::Read(m, limits, *model); !nodes) return nodes.failure();
    // Works on the model alone, so it has to wait until the nodes are there.
    if (auto use = GltfSkinReader::CheckUse(*model); !use) return use.failure();
    // Last, since curves are bound by node path and channels of nodes that are not built are
    // dropped.
    auto animations = GltfAnimationReader::Read(m, *model, limits);
    if (!animations) return animations.failure();
    model->animations = std::move(animations).value();
    return std::shared_ptr<const GltfModel>(std::move(model));
}

}  // namespace

Result<std::shared_ptr<const GltfModel>> GltfLoader::Parse(std::span<const uint8_t> bytes,
                                                           const std::string& name,
                                                           const GltfResolver& resolver,
                                                           const GltfLimits& limits) {
    auto document = GltfParser::Parse(bytes, resolver, limits);
    if (!document) return Failure(name + ": " + document.error());
    auto model = Build(*document, name, limits);
    if (!model) return Failure(name + ": " + model.error());
    return model;
}

Result<std::shared_ptr<const GltfModel>> GltfLoader::LoadFile(const std::string& path,
                                                              const GltfLimits& limits) {
    namespace fs = std::filesystem;
    // For "models/cat.glb" the name is "cat"; it labels both the model and the error messages.
    const std::string name = fs::path(path).stem().string();
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // ec is tested first, while it still holds the result of file_size; the second call then
    // overwrites it.
    if (ec || !fs::is_regular_file(path, ec)) return Failure(name + ": cannot open " + path);
    // Compared before the buffer is sized, so an oversized file costs no memory.
    if (size > limits.maxTotalBytes) return Failure(name + ": the file passes the size limit");
    std::vector<uint8_t> bytes;
    if (!GltfFileResolver::ReadBytes(path, size, bytes)) return Failure(name + ": cannot read " + path);
    // Files the model names are looked up next to it, not in the working directory, unless path
    // has no folder part.
    return Parse(bytes, name, GltfFileResolver::In(fs::path(path).parent_path().string()), limits);
}

}  // namespace wl
