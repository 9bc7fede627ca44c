/*
 * Forwards the asset root to the current engine and stores nothing itself, so paths follow
 * whichever engine is current.
 */
#include "platform/engine/core/AssetPaths.h"

#include "platform/engine/core/EngineCore.h"

namespace wl {

void AssetPaths::SetRoot(std::string root) { EngineCore::Current().SetAssetRoot(std::move(root)); }
const std::string& AssetPaths::Root() { return EngineCore::Current().assetRoot(); }
std::string AssetPaths::PathOf(const std::string& relative) { return Root() + "/" + relative; }

}  // namespace wl
