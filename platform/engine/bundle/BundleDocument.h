#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

namespace wl {

// bundle.json read strictly (the format is BundleFormat's): valid JSON no deeper than
// kMaxDocumentDepth, no key twice in any object, the version, and each asset's name and kind.
// What each asset holds is checked when it is built. Safe on any bytes; any thread.
class BundleDocument {
public:
    enum class Kind : uint8_t { Model, Material, Controller, Clip };
    struct Asset {
        std::string name;
        Kind kind = Kind::Model;
        nlohmann::json value;  // what the kind's key holds
    };

    std::vector<Asset> assets;

    // The assets that are well formed; every problem found is added to problems.
    static BundleDocument Parse(std::span<const uint8_t> text, std::vector<std::string>& problems);
    static const char* KindName(Kind kind);
    const Asset* Find(const std::string& name) const;
};

}  // namespace wl
