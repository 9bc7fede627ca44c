#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {

class GameObject;
class Mesh;
class Material;

// The world pass of one frame as flat data: one view per enabled camera, in the order they
// are drawn (cameras into render targets first, by depth; the screen's cameras after, by
// depth, the main camera among them), each with its meshes already sorted. Built by
// WorldDrawListBuilder; the UI pass (UiDrawList) is drawn over the screen afterwards.
struct WorldDrawList {
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        glm::mat4 model{1};     // object space to world space
        float viewDepth = 0;    // distance in front of the camera, along its forward axis
        const GameObject* object = nullptr;  // valid while the frame is drawn
        // Skinned meshes: per bone, the mesh as bound to object space now (see
        // SkinnedMeshRenderer::JointMatrices); a vertex goes through its joints' matrices by
        // weight, then `model`. Empty for a rigid mesh.
        std::vector<glm::mat4> joints;
    };
    // One directional light (direction it shines along, world space, unit length) and the
    // ambient colour, from the scene's lights. Without a directional light, intensity is 0.
    struct Lighting {
        glm::vec3 direction{0, 0, 1};
        Color color{1, 1, 1, 1};
        float intensity = 0;
        Color ambient{0.2f, 0.2f, 0.2f, 1};
    };
    // Lookup-table colour grading after the view's meshes, over its whole target: out =
    // mix(in, lut(in), blend). The table is a strip of N tiles of N × N texels (N × N wide,
    // N high): the tile is blue, x inside the tile red, y green from the top row, each
    // 0..N−1 for 0..1. A blend of 0 or an empty table skips the pass.
    struct Grading {
        TextureRef lut;
        int size = 0;  // N
        float blend = 0;
    };
    struct View {
        // view: world to GL eye space (the engine's left-handed z is flipped, so the camera
        // looks down −z); projection: GL perspective, clip z from −1 to 1. Draw with
        // projection × view × model.
        glm::mat4 view{1};
        glm::mat4 projection{1};
        glm::vec3 position{0};  // the camera's, world space
        bool clearColor = true;  // to background; else the target's colour stays
        bool clearDepth = true;
        Color background{0, 0, 0, 1};
        // Drawn first over the whole view, with no depth: the camera picture in the AR scene.
        TextureRef backdrop;
        // Empty: the screen. Else a render target of that size, which later passes (and
        // the UI's raw images) sample as TextureRef::Named(target).
        std::string target;
        int width = 0, height = 0;  // of the target, pixels (the screen's for the screen)
        // Draw order: queues below Material::kTransparentQueue by queue then front to back,
        // then the rest by queue then back to front.
        std::vector<Item> items;
        Grading grading;
        bool main = false;  // the main camera's view
    };

    Lighting lighting;
    std::vector<View> views;

    void Clear() { views.clear(); lighting = {}; }
};

}  // namespace wl
