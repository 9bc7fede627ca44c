#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wl {

class AssetSource;
class GameObject;
class Scene;

// What a field setter needs while a scene or bundle is being built: object references are
// resolved against the objects being built, and errors are collected with their place.
class SceneContext {
public:
    explicit SceneContext(std::string source) : source_(std::move(source)) {}
    virtual ~SceneContext() = default;

    // "A/B/C" from a root of the objects being built, or a bare name anywhere.
    virtual GameObject* ResolveObject(const std::string& ref) const = 0;

    // Where fields that name a resource look first (a bundle's own assets); null for none.
    AssetSource* assets() const { return assets_; }
    void set_assets(AssetSource* assets) { assets_ = assets; }

    // Errors are logged as they come unless quiet (a caller that reports them itself).
    void set_quiet(bool quiet) { quiet_ = quiet; }
    void Error(const std::string& what);
    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& source() const { return source_; }
    // Runs after every object and field exists (used for references).
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void RunDeferred();

private:
    std::string source_;
    AssetSource* assets_ = nullptr;
    bool quiet_ = false;
    std::vector<std::string> errors_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace wl
