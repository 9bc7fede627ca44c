/*
 * Turns the pictures and materials of a parsed glTF document into engine objects, refusing what
 * passes the limits or points nowhere. Images runs first: it gives one shared byte block per
 * picture, and Materials hands that list to One for each material, which wraps the block its
 * base-colour texture names. Results keep the document's order, so glTF numbers index them
 * directly. Messages gain their "image 2: " or "material 0: " prefix on the way out.
 */
#include "platform/engine/model/GltfMaterialReader.h"

#include <cmath>

#include "platform/engine/model/GltfAccessor.h"
#include "platform/engine/model/GltfImageHeader.h"

namespace wl {

namespace {
constexpr const char* kLit = "Legacy Shaders/Diffuse";
constexpr const char* kUnlit = "Unlit/Texture";
}  // namespace

Result<std::vector<GltfMaterialReader::Bytes>> GltfMaterialReader::Images(
    const tinygltf::Model& m, const GltfLimits& limits) {
    if (m.images.size() > limits.maxImages)
        return Failure(std::to_string(m.images.size()) + " images pass the limit of " +
                       std::to_string(limits.maxImages));
    std::vector<Bytes> out;
    for (size_t i = 0; i < m.images.size(); ++i) {
        const tinygltf::Image& image = m.images[i];
        const std::string name = "image " + std::to_string(i);
        std::vector<uint8_t> bytes;
        // A picture either sits in a buffer view, whose bytes are copied so the result owns them,
        // or already lies in the image's own byte vector.
        if (image.bufferView >= 0) {
            auto view = GltfAccessor::ViewBytes(m, image.bufferView);
            if (!view) return Failure(name + ": " + view.error());
            bytes.assign(view->begin(), view->end());
        } else {
            bytes = image.image;
        }
        if (bytes.size() > limits.maxImageBytes)
            return Failure(name + ": " + std::to_string(bytes.size()) +
                           " bytes pass the limit of a picture");
        auto size = GltfImageHeader::Read(bytes);
        if (!size) return Failure(name + ": " + size.error());
        // Each side is held to the limit by itself, and a side exactly at the limit passes.
        if (size->width > limits.maxImageSide || size->height > limits.maxImageSide)
            return Failure(name + ": " + std::to_string(size->width) + " x " +
                           std::to_string(size->height) + " pixels pass the limit of " +
                           std::to_string(limits.maxImageSide));
        // One entry per image, in order: One indexes this list and m.images with the same number.
        out.push_back(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)));
    }
    return out;
}

std::shared_ptr<Material> GltfMaterialReader::Default() {
    auto material = std::make_shared<Material>();
    material->SetShader(kLit);
    material->set_color({1, 1, 1, 1});
    return material;
}

// Needs `index` inside m.materials and `images` as Images returned it. The first bad value ends
// the material with a failure that Materials prefixes with its number.
Result<std::shared_ptr<Material>> GltfMaterialReader::One(const tinygltf::Model& m, size_t index,
                                                          const std::vector<Bytes>& images,
                                                          const std::string& modelName) {
    const tinygltf::Material& source = m.materials[index];
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    auto material = std::make_shared<Material>();
    const bool unlit = source.extensions.count("KHR_materials_unlit") > 0;
    material->SetShader(unlit ? kUnlit : kLit);
    Color color;
    // An absent factor leaves `color` as Color constructs it; any other length than four is
    // refused before the elements are read.
    if (!pbr.baseColorFactor.empty()) {
        if (pbr.baseColorFactor.size() != 4) return Failure("baseColorFactor is not 4 numbers");
        float c[4];
        for (size_t k = 0; k < 4; ++k) {
            c[k] = static_cast<float>(pbr.baseColorFactor[k]);
            // Tested after narrowing to float, so a double such as 1e300, finite by itself, is
            // refused too.
            if (!std::isfinite(c[k])) return Failure("baseColorFactor is not finite");
        }
        color = {c[0], c[1], c[2], c[3]};
    }
    material->set_color(color);
    if (const int t = pbr.baseColorTexture.index; t >= 0) {
        if (static_cast<size_t>(t) >= m.textures.size())
            return Failure("texture " + std::to_string(t) + " does not exist");
        // Two steps lead to the bytes: the material names a texture, the texture names an image. A
        // texture without a source holds a negative number and fails the next check.
        const int source = m.textures[static_cast<size_t>(t)].source;
        if (source < 0 || static_cast<size_t>(source) >= images.size())
            return Failure("texture " + std::to_string(t) + ": image " + std::to_string(source) +
                           " does not exist");
        const std::string& imageName = m.images[static_cast<size_t>(source)].name;
        // The texture shares the encoded bytes, so materials using one image don't copy it. An
        // unnamed image 2 of model "Fox" is called "Fox image 2".
        material->set_mainTexture(TextureRef::Encoded(
            images[static_cast<size_t>(source)],
            modelName + " image " + (imageName.empty() ? std::to_string(source) : imageName)));
    }
    if (source.alphaMode == "BLEND") {
        // The lit shader blends as any material does; unlit has a transparent twin.
        if (unlit) material->SetShader("Unlit/Transparent");
        // Depth writes are off so that a see-through surface does not hide what is drawn behind it
        // later.
        material->blend = Material::Blend::Alpha;
        material->renderQueue = 3000;
        material->depthWrite = false;
    }
    if (source.doubleSided) material->cull = Material::Cull::Off;
    return material;
}

Result<std::vector<std::shared_ptr<Material>>> GltfMaterialReader::Materials(
    const tinygltf::Model& m, const std::vector<Bytes>& images, const std::string& modelName,
    const GltfLimits& limits) {
    // Checked before the loop because One looks its textures up in this list.
    if (m.textures.size() > limits.maxTextures)
        return Failure(std::to_string(m.textures.size()) + " textures pass the limit of " +
                       std::to_string(limits.maxTextures));
    std::vector<std::shared_ptr<Material>> out;
    for (size_t i = 0; i < m.materials.size(); ++i) {
        auto material = One(m, i, images, modelName);
        if (!material) return Failure("material " + std::to_string(i) + ": " + material.error());
        out.push_back(std::move(material).value());
    }
    return out;
}

}  // namespace wl
