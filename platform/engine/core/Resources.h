#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/core/Result.h"

namespace wl {

// Built-in resources by path under the assets root, without extension ("UI/Main/Menu").
// Each resource class names its kind, its file extensions and how to read one file; a loaded
// resource is cached (by the current engine) until nothing but the cache holds it and
// UnloadUnusedAssets runs. Main thread only.
class Resources {
public:
    template <class R>
    static std::shared_ptr<R> Load(const std::string& path);

    // Relative, no "..", no NUL, not empty: a resource path cannot leave the assets root.
    static bool IsSafePath(std::string_view path);
    // The first existing file root/path + ext, or empty (also for an unsafe path).
    static std::string Locate(const std::string& path, std::span<const std::string_view> exts);
    // Up to maxBytes of a file.
    static Result<std::string> ReadBytes(const std::string& file, uint64_t maxBytes = UINT64_MAX);

    // Drops cached resources that only the cache still refers to; returns how many.
    static size_t UnloadUnusedAssets();
    static void Clear();
    static size_t CachedCount();

private:
    static std::shared_ptr<void> Cached(const std::string& key);
    static void Store(const std::string& key, std::shared_ptr<void> r);
    static std::map<std::string, std::shared_ptr<void>>& Cache();
};

template <class R>
std::shared_ptr<R> Resources::Load(const std::string& path) {
    const std::string key = std::string(R::kResourceKind) + ":" + path;
    if (auto hit = Cached(key)) return std::static_pointer_cast<R>(hit);
    const std::string file = Locate(path, R::kExtensions);
    if (file.empty()) return nullptr;
    std::shared_ptr<R> r = R::FromFile(file);
    if (!r) return nullptr;
    r->path = path;
    Store(key, r);
    return r;
}

}  // namespace wl
