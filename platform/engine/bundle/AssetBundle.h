#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/bundle/AssetBundleCreateRequest.h"
#include "platform/engine/bundle/BundleAssets.h"
#include "platform/engine/bundle/ModelAsset.h"
#include "platform/engine/core/FieldCodec.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Archive;
class GameObject;

// A story bundle (format: BundleFormat) loaded into memory. Loading reads and decodes on a
// worker thread and checks everything on the main thread: a bundle that names an unknown
// class, field or operation, holds a bad entry or media that do not read, does not load at all.
// Main thread only, apart from the worker the load starts.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Starts loading the file; the request finishes on the main thread (a later frame) with
    // the bundle, or with none, an error line naming the file and the reason logged.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    // The same, at once on this thread (tools and tests); null and the problems on failure.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path,
                                                     std::vector<std::string>* problems = nullptr);
    // From an archive already open (a bundle's source checked before it is packed); name is
    // the bundle's file name.
    static std::shared_ptr<AssetBundle> LoadFromArchive(Archive& archive, const std::string& name,
                                                        std::vector<std::string>& problems);

    // The main-thread half of every load: builds the bundle from what was read, or logs each
    // problem with the file and gives null. problems may already hold the reading's.
    static std::shared_ptr<AssetBundle> Finish(const std::string& path, BundleContents contents,
                                               std::vector<std::string>& problems);

    AssetBundle(std::string path, std::unique_ptr<BundleAssets> assets);
    ~AssetBundle();

    // The file's name (the story's), and where it was loaded from.
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // The model asset of that name; null when the bundle has none (or is unloaded).
    std::shared_ptr<ModelAsset> LoadAsset(const std::string& assetName);
    // A resource the bundle holds by name: a named asset (a Material) or media (an AudioClip
    // by entry name); null when there is none of that kind.
    template <class R>
    std::shared_ptr<R> LoadAsset(const std::string& assetName);
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const;

    // Builds a new object tree from the model under parent (null: a root of the active scene).
    // Its components wake now and start on the next frame. Null when the bundle is unloaded.
    static GameObject* Instantiate(const std::shared_ptr<ModelAsset>& asset,
                                   GameObject* parent = nullptr);

    // Frees the bundle's assets and media; with true, also destroys every object built from it
    // (at the end of the frame). Objects left alive keep what they use.
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return !assets_; }
    uint64_t mediaBytes() const { return assets_ ? assets_->mediaBytes() : 0; }
    // Objects built from it that are still alive.
    size_t InstanceCount() const;

    // Bundles alive in this process (a test's check that unloading lets go).
    static size_t AliveCount();

private:
    std::string path_;
    std::string name_;
    std::unique_ptr<BundleAssets> assets_;
    std::vector<Handle<GameObject>> instances_;
};

template <class R>
std::shared_ptr<R> AssetBundle::LoadAsset(const std::string& assetName) {
    if (!assets_) return nullptr;
    std::string error;
    auto found =
        assets_->Get(R::kResourceKind, assetName, FieldCodec<std::shared_ptr<R>>::Maker(), error);
    return std::static_pointer_cast<R>(std::move(found));
}

}  // namespace wl
