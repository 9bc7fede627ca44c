#pragma once
#include <memory>
#include <string>

namespace wl {

class AssetBundle;

// A model asset loaded from a bundle: what AssetBundle::Instantiate builds object trees from.
// It does not keep its bundle alive; once the bundle is unloaded it builds nothing.
class ModelAsset {
public:
    ModelAsset(std::weak_ptr<AssetBundle> bundle, std::string name)
        : bundle_(std::move(bundle)), name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::shared_ptr<AssetBundle> bundle() const { return bundle_.lock(); }

private:
    std::weak_ptr<AssetBundle> bundle_;
    std::string name_;
};

}  // namespace wl
