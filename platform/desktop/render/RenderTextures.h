#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/services/RgbaImage.h"

namespace wl {

// Pictures made at run time under a name (video players' render targets), read by the
// renderer; main thread only. The revision tells a renderer when to upload again.
class RenderTextures {
public:
    struct Entry {
        RgbaImage image;
        uint64_t revision = 0;
    };

    void Set(const std::string& name, const RgbaImage& image);
    const Entry* Get(const std::string& name) const;
    void Remove(const std::string& name);
    size_t size() const { return entries_.size(); }

private:
    std::map<std::string, Entry> entries_;
    uint64_t nextRevision_ = 1;
};

}  // namespace wl
