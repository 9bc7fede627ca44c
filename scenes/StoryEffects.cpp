/*
 * Gives story scripts shared, stateless helpers for finding model objects, adding prefabs, and
 * changing materials and grading. A typical path looks up a bone with FindModelObject and hands it
 * to Spawn, which passes over a null parent, so the caller need not check for a missing bone
 * first. Lookups report a missing thing as null, an empty texture or false.
 */
#include "scenes/StoryEffects.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/ShaderTable.h"
#include "shell/Visibility.h"

namespace wl {

GameObject* StoryEffects::FindModelObject(const Component& script, const std::string& name) {
    GameObject* self = script.gameObject();
    if (!self) return nullptr;
    // The script's own subtree comes first, so with two models in the scene that share bone names
    // each script finds its own.
    if (GameObject* below = self->FindDeep(name)) return below;
    Scene* scene = self->scene();
    return scene ? scene->Find(name) : nullptr;
}

GameObject* StoryEffects::Spawn(const std::string& prefab, GameObject* parent) {
    if (!parent) return nullptr;
    // The loader takes a JSON list of objects, so the prefab is wrapped as a list of one; a
    // reported build error drops the whole result.
    auto built = SceneLoader::Build(nlohmann::json::array({{{"prefab", prefab}}}), prefab);
    if (built.roots.empty() || !built.errors.empty()) return nullptr;
    std::unique_ptr<GameObject> go = std::move(built.roots.front());
    Transform* t = go->transform();
    // Overrides any placement the prefab's root carries, so the parent alone decides where the
    // instance appears.
    t->localPosition = {};
    t->localRotation = {};
    t->localScale = {1, 1, 1};
    return parent->AddChild(std::move(go));
}

void StoryEffects::ChangeCamera(const Handle<GameObject>& subCamera,
                                const Handle<GameObject>& shadowPlanes, int mode) {
    Visibility::Set(subCamera, mode != 0);
    Visibility::Set(shadowPlanes, mode == 0);
}

ColorGrading* StoryEffects::MainGrading() {
    Camera* camera = Camera::main();
    return camera ? camera->GetComponent<ColorGrading>() : nullptr;
}

TextureRef StoryEffects::TextureOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return {};
    // A story bundle's pictures are held in memory.
    if (sprite->bytes) return TextureRef::Encoded(sprite->bytes, sprite->path);
    return TextureRef::File(sprite->file, sprite);
}

bool StoryEffects::ShaderExists(const std::string& name) {
    // The name becomes part of a file path, so it is checked first; for "Custom/EmisOp" the file
    // sought is shaders/Custom/EmisOp.frag. The error_code overload makes a file-system error read
    // as false instead of throwing.
    if (!ShaderTable::IsSafeName(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(AssetPaths::PathOf("shaders/" + name + ".frag"), ec);
}

std::shared_ptr<Tween> StoryEffects::BlendTo(ColorGrading* grading, float to, float seconds) {
    if (!grading) return nullptr;
    return Tweens::Field(grading, &grading->blend, to, seconds)->SetEase(Ease::Linear);
}

}  // namespace wl
