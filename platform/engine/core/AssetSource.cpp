/*
 * Gives sources without models a default that returns null with the error set.
 */
#include "platform/engine/core/AssetSource.h"

#include "platform/engine/core/GameObject.h"

namespace wl {

std::unique_ptr<GameObject> AssetSource::BuildModel(const std::string& name, std::string& error) {
    error = "no model '" + name + "' here";
    return nullptr;
}

}  // namespace wl
