/*
 * Supplies video players with decoders they own, while keeping plain pointers to them for Sync.
 * Each decoder's onGone callback takes its pointer off the list before it can dangle.
 */
#include "platform/desktop/media/DesktopVideoOutput.h"

#include <algorithm>
#include <memory>

#include "platform/desktop/media/DesktopVideoDecoder.h"
#include "platform/engine/media/VideoPlayer.h"

namespace wl {

DesktopVideoOutput::~DesktopVideoOutput() {
    Uninstall();
    for (auto* d : live_) d->onGone = nullptr;  // players may outlive this output
}

void DesktopVideoOutput::Install() {
    // The factory captures this output, so it must be uninstalled before the output dies.
    VideoPlayer::decoderFactory = [this](VideoPlayer& player) -> std::unique_ptr<VideoDecoder> {
        auto d = std::make_unique<DesktopVideoDecoder>(player, textures_, mixer_, blocking_);
        d->onGone = [this](DesktopVideoDecoder* gone) { std::erase(live_, gone); };
        live_.push_back(d.get());
        return d;
    };
    installed_ = true;
}

void DesktopVideoOutput::Uninstall() {
    // An output that is not installed leaves the shared factory alone, as another may have set it.
    if (!installed_) return;
    VideoPlayer::decoderFactory = nullptr;
    installed_ = false;
}

void DesktopVideoOutput::Sync() {
    for (auto* d : live_) d->Sync();
}

}  // namespace wl
