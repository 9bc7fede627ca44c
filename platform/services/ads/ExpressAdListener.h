#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wl {

class ExpressAd;

// The end of an express ad load: an error, or the ads (possibly none).
struct ExpressAdListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::vector<std::shared_ptr<ExpressAd>> ads)> onExpressAdLoad;
};

}  // namespace wl
