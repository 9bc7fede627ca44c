#pragma once
#include <cstddef>

#include "platform/engine/world/SkinnedMeshRenderer.h"

namespace wl {

// How much a glTF file may ask for. Everything read from a file is checked against these
// before it is allocated or used, so a broken or hostile file costs at most this much and
// fails with a message instead.
struct GltfLimits {
    size_t maxTotalBytes = 64u << 20;  // the file and every external buffer and image it names
    size_t maxJsonDepth = 64;          // nesting of arrays and objects
    size_t maxJsonValues = 1'000'000;  // every number, text, array and object of the JSON
    size_t maxBuffers = 64;
    size_t maxAccessorCount = 1'000'000;  // elements of one accessor
    size_t maxVertices = 1'000'000;       // of all meshes together
    size_t maxIndices = 3'000'000;        // of all meshes together
    size_t maxNodes = 10'000;
    size_t maxNodeDepth = 64;
    size_t maxJointsPerSkin = SkinnedMeshRenderer::kMaxBones;
    size_t maxAnimationKeys = 1'000'000;  // of all animation channels together
    size_t maxImages = 64;
    size_t maxTextures = 256;
    size_t maxImageBytes = 16u << 20;  // one encoded picture
    int maxImageSide = 4096;           // pixels, width and height
};

}  // namespace wl
