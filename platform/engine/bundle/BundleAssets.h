#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/bundle/BundleContents.h"
#include "platform/engine/core/AssetSource.h"
#include "platform/engine/core/Result.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {


// A loaded bundle's assets on the main thread: the named assets made from the document
// (materials, controllers, clips), the model trees kept for building, and the resources made
// from media entries the first time a field names them. What a bundle holds is freed with it
// or with Clear; objects built from it keep what they use until they die.
class BundleAssets : public AssetSource {
public:
    // source names the bundle in messages.
    BundleAssets(std::string source, BundleContents contents);

    // Makes every named asset and checks each model by building it once, off any scene (no
    // component hook runs). Every problem found is added to problems.
    void Prepare(std::vector<std::string>& problems);

    std::shared_ptr<void> Get(std::string_view kind, const std::string& name, Maker make,
                              std::string& error) override;
    std::unique_ptr<GameObject> BuildModel(const std::string& name, std::string& error) override;
    // A model's tree as a one-element object list (SceneLoader's input); null when none.
    const nlohmann::json* Model(const std::string& name) const;
    // A picture the bundle holds, as a texture; failure when there is none of that name.
    Result<TextureRef> Texture(const std::string& name) const;
    // A clip asset by name, or a glTF model's animation ("media/shark.gltf#Swim"); null when
    // there is none.
    std::shared_ptr<const AnimationClip> Clip(const std::string& name) const;
    std::vector<std::string> AssetNames() const;
    const std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>>& media() const {
        return contents_.media;
    }
    uint64_t mediaBytes() const { return contents_.mediaBytes; }
    const std::string& source() const { return source_; }
    void Clear();

private:
    struct Named {
        std::string kind;  // the resource kind fields ask for ("Material")
        std::shared_ptr<void> value;
    };
    // "media/shark.gltf#Body": the model entry and the name inside it; empty without a '#'.
    static std::pair<std::string, std::string> SplitInside(const std::string& name);
    std::shared_ptr<void> MeshOf(const std::string& name, std::string& error);
    Result<AnimationClip> ReadClip(const BundleDocument::Asset& a) const;
    void PrepareAsset(const BundleDocument::Asset& a, std::vector<std::string>& problems);
    void PrepareModel(const BundleDocument::Asset& a, std::vector<std::string>& problems);
    std::string source_;
    BundleContents contents_;
    std::map<std::string, Named> named_;
    std::map<std::string, nlohmann::json> models_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<void>, std::less<>> made_;
};

}  // namespace wl
