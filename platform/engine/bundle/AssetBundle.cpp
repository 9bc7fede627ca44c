/*
 * Loads bundles, hands out their assets and builds scene objects from their models. The
 * synchronous loads read an archive into BundleContents and pass it to Finish, which gives a
 * bundle only while the problem list stays empty; the asynchronous one hands its path and request
 * to BundleLoadJob. LoadAsset returns a ModelAsset that carries a name, and Instantiate uses that
 * name to look the tree up again. The methods share assets_: once Unload has reset it, lookups
 * find nothing and nothing more can be built.
 */
#include "platform/engine/bundle/AssetBundle.h"

#include <atomic>
#include <filesystem>

#include "platform/engine/bundle/BundleLoadJob.h"
#include "platform/engine/bundle/BundleReader.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneLoader.h"

namespace wl {

namespace {
// Raised in the constructor and lowered in the destructor, so it counts bundle objects, including
// those already unloaded but still referenced.
std::atomic<size_t> alive{0};
// A bundle with a hundred problems says the first ones; the rest are the same mistake.
constexpr size_t kLoggedProblems = 20;
}  // namespace

AssetBundle::AssetBundle(std::string path, std::unique_ptr<BundleAssets> assets)
    : path_(std::move(path)),
      name_(std::filesystem::path(path_).filename().string()),
      assets_(std::move(assets)) {
    alive.fetch_add(1);
}

AssetBundle::~AssetBundle() { alive.fetch_sub(1); }

size_t AssetBundle::AliveCount() { return alive.load(); }

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    BundleLoadJob::Start(path, request, EngineCore::Current().tasks());
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path,
                                                       std::vector<std::string>* problems) {
    // A fresh list, so Finish judges this load alone and not what the caller's list held before.
    std::vector<std::string> found;
    auto contents = BundleReader::ReadFile(ArchiveReader::Installed().get(), path, found);
    auto bundle = Finish(path, std::move(contents), found);
    // Replaces the caller's list rather than adding to it; after a successful load that leaves it
    // empty.
    if (problems) *problems = std::move(found);
    return bundle;
}

// problems should arrive empty: Finish cannot tell older entries from this load's and refuses the
// bundle if there are any.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromArchive(Archive& archive, const std::string& name,
                                                          std::vector<std::string>& problems) {
    auto contents = BundleReader::Read(archive, problems);
    return Finish(name, std::move(contents), problems);
}

std::shared_ptr<AssetBundle> AssetBundle::Finish(const std::string& path, BundleContents contents,
                                                 std::vector<std::string>& problems) {
    std::unique_ptr<BundleAssets> assets;
    // Contents that were read with problems are not prepared, since missing entries would only
    // cause follow-on errors. The list is tested again below because Prepare adds its own.
    if (problems.empty()) {
        assets = std::make_unique<BundleAssets>("AssetBundle " + path, std::move(contents));
        assets->Prepare(problems);
    }
    if (problems.empty()) return std::make_shared<AssetBundle>(path, std::move(assets));
    // With 25 problems this logs 20 lines and the closing line still says 25; the list itself is
    // not shortened.
    for (size_t i = 0; i < problems.size() && i < kLoggedProblems; ++i)
        Log::Error("AssetBundle {0}: {1}", path, problems[i]);
    Log::Error("AssetBundle {0} not loaded: {1} problem(s)", path, problems.size());
    return nullptr;
}

std::shared_ptr<ModelAsset> AssetBundle::LoadAsset(const std::string& assetName) {
    if (!assets_ || !assets_->Model(assetName)) return nullptr;
    // weak_from_this gives a usable reference only when a shared_ptr owns the bundle, as it does
    // for those Finish makes.
    return std::make_shared<ModelAsset>(weak_from_this(), assetName);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return assets_ ? assets_->AssetNames() : std::vector<std::string>{};
}

// Compares with the names of all kinds, so this can be true for a material while the LoadAsset
// that looks for models returns null.
bool AssetBundle::Contains(const std::string& assetName) const {
    for (const std::string& n : GetAllAssetNames())
        if (n == assetName) return true;
    return false;
}

GameObject* AssetBundle::Instantiate(const std::shared_ptr<ModelAsset>& asset, GameObject* parent) {
    // The local shared_ptr keeps the bundle alive to the end of the call, and with it the tree
    // pointer and the asset source used below.
    std::shared_ptr<AssetBundle> bundle = asset ? asset->bundle() : nullptr;
    const nlohmann::json* tree =
        bundle && bundle->assets_ ? bundle->assets_->Model(asset->name()) : nullptr;
    if (!tree) {
        Log::Error("AssetBundle: cannot instantiate '{0}': its bundle is unloaded",
                   asset ? asset->name() : std::string("null"));
        return nullptr;
    }
    // A parent decides the scene; one that is in no scene is an error and does not fall back to
    // the active scene.
    Scene* scene = parent ? parent->scene() : EngineCore::Current().scene();
    if (!scene) {
        Log::Error("AssetBundle: cannot instantiate '{0}': no scene to put it in", asset->name());
        return nullptr;
    }
    SceneLoader::Options options;
    options.assets = bundle->assets_.get();
    options.strict = true;
    auto built = SceneLoader::Build(*tree, bundle->assets_->source(), options);
    // PrepareModel stores each tree as a one-element list, so one root is expected. Any other
    // count stops here, before the scene is touched.
    if (built.roots.size() != 1) return nullptr;
    GameObject* root = parent ? parent->AddChild(std::move(built.roots[0]))
                              : scene->AddRoot(std::move(built.roots[0]));
    // Dead ones go when the next is added, so the list stays as long as what lives.
    std::erase_if(bundle->instances_, [](const Handle<GameObject>& h) { return !h; });
    // The scene or the parent owns the root; the bundle keeps only a handle, which tells later
    // whether the object still exists.
    bundle->instances_.emplace_back(root);
    return root;
}

size_t AssetBundle::InstanceCount() const {
    size_t n = 0;
    // Both tests are needed: an object marked as destroyed can still be reached through its handle
    // until it is really removed.
    for (const auto& h : instances_) n += h && !h->destroyed() ? 1 : 0;
    return n;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (auto& h : instances_)
            if (GameObject* go = h.Get(); go && !go->destroyed()) wl::Destroy(go);
    // Emptied with either argument, so a second Unload finds nothing left to destroy.
    instances_.clear();
    if (assets_) assets_->Clear();
    assets_.reset();
}

}  // namespace wl
