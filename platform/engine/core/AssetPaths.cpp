#include "platform/engine/core/AssetPaths.h"

namespace wl {
std::string AssetPaths::root_ = "assets";

void AssetPaths::SetRoot(std::string root) { root_ = std::move(root); }
const std::string& AssetPaths::Root() { return root_; }
std::string AssetPaths::PathOf(const std::string& relative) { return root_ + "/" + relative; }
}  // namespace wl
