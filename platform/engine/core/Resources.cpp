/*
 * Finds, reads and caches resource files for the current engine. Load, a template in the header,
 * looks in the cache under a key of kind, colon and path; on a miss it asks Locate for the file,
 * has the resource class parse it and hands the result to Store. The map lives in EngineCore, so
 * each call works on whichever engine is current at that moment.
 */
#include "platform/engine/core/Resources.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"

namespace wl {

std::map<std::string, std::shared_ptr<void>>& Resources::Cache() {
    return EngineCore::Current().resourceCache();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;  // drive letter
    // Whole segments are compared, split at either kind of slash: "a/../b" is refused, while
    // "a..b" passes.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::Locate(const std::string& path, std::span<const std::string_view> exts) {
    if (!IsSafePath(path)) {
        Log::Warning("Resources: refused path {0}", path);
        return {};
    }
    std::error_code ec;
    // The order of exts decides which file wins when several exist.
    for (std::string_view ext : exts) {
        std::string file = AssetPaths::PathOf(path + std::string(ext));
        // With an error_code a failed lookup counts as no file instead of throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

Result<std::string> Resources::ReadBytes(const std::string& file, uint64_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failure("cannot open " + file);
    std::string out;
    char buf[16384];
    // With maxBytes 20000 the first read asks for 16384 bytes and the second for 3616. A short
    // read at the end of the file fails the stream and ends the loop, but gcount still gives the
    // bytes to append.
    while (out.size() < maxBytes && in) {
        uint64_t want = std::min<uint64_t>(sizeof(buf), maxBytes - out.size());
        in.read(buf, static_cast<std::streamsize>(want));
        out.append(buf, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return Failure("cannot read " + file);
    return out;
}

std::shared_ptr<void> Resources::Cached(const std::string& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : it->second;
}

void Resources::Store(const std::string& key, std::shared_ptr<void> r) { Cache()[key] = std::move(r); }

size_t Resources::UnloadUnusedAssets() {
    size_t dropped = 0;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A resource that another cached one holds counts 2, so this pass drops it only if its
        // holder's key sorts earlier and went first.
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void Resources::Clear() { Cache().clear(); }

size_t Resources::CachedCount() { return Cache().size(); }

}  // namespace wl
