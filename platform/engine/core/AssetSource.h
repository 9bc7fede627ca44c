#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

class GameObject;

// Assets that come with what is being built (a story bundle's own materials, pictures, sounds,
// videos, controllers): a field that names a resource looks here before the built-in
// resources. Main thread only.
class AssetSource {
public:
    // Turns a media entry's bytes into a resource of the field's class; null when the bytes
    // are not one.
    using Maker = std::shared_ptr<void> (*)(const std::string& name,
                                            std::shared_ptr<const std::vector<uint8_t>> bytes);

    virtual ~AssetSource() = default;
    // The resource of that kind (the class's kResourceKind) and name, made from a media entry
    // with make on first use and kept from then on. Null with error empty when the source has
    // nothing of that name (the built-in resources are asked next); null with error set when
    // it has, but not as that kind or not readable as one.
    virtual std::shared_ptr<void> Get(std::string_view kind, const std::string& name, Maker make,
                                      std::string& error) = 0;
    // A new object tree of the model file of that name (a bundle's glTF entry), not yet in any
    // scene; null with error set when there is none or it does not read.
    virtual std::unique_ptr<GameObject> BuildModel(const std::string& name, std::string& error);
};

}  // namespace wl
