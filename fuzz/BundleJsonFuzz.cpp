// bundle.json on arbitrary bytes: the strict document reader, then every asset made and every
// model built once against the engine's own classes, as a bundle load does.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/anim/AnimClasses.h"
#include "platform/engine/bundle/BundleAssets.h"
#include "platform/engine/bundle/BundleDocument.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/ui/UiClasses.h"
#include "platform/engine/world/WorldClasses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        wl::Log::SetStdout(false);
        auto& r = wl::Registry::Instance();
        wl::Transform::Register(r);
        wl::RectTransform::Register(r);
        wl::UiClasses::Register(r);
        wl::MediaClasses::Register(r);
        wl::WorldClasses::Register(r);
        wl::AnimClasses::Register(r);
        return true;
    }();
    (void)once;
    std::vector<std::string> problems;
    wl::BundleContents contents;
    contents.document = wl::BundleDocument::Parse(std::span<const uint8_t>(data, size), problems);
    // A short media entry, so fields naming it reach the media makers too.
    static const std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    contents.media["media/a.wav"] = std::make_shared<const std::vector<uint8_t>>(wav);
    wl::BundleAssets assets("fuzz", std::move(contents));
    assets.Prepare(problems);
    for (const std::string& name : assets.AssetNames()) (void)assets.Model(name);
    return 0;
}
