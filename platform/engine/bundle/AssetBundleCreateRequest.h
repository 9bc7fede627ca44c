#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/AsyncOperation.h"

namespace wl {

class AssetBundle;

// The load AssetBundle::LoadFromFileAsync started: progress while the worker reads, then done
// on the main thread with the bundle, or with none and the reason.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    std::shared_ptr<AssetBundle> assetBundle;
    std::string error;
};

}  // namespace wl
