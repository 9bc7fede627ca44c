/*
 * Registers the audio source and video player classes together through a single call.
 */
#include "platform/engine/MediaClasses.h"

#include "platform/engine/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/VideoPlayer.h"

namespace wl {

void MediaClasses::Register(Registry& r) {
    AudioSource::Register(r);
    VideoPlayer::Register(r);
}

}  // namespace wl
