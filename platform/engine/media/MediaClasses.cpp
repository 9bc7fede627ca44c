/*
 * Passes the registry to each media component in turn, so that callers need just one call.
 */
#include "platform/engine/media/MediaClasses.h"

#include "platform/engine/media/AudioSource.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/media/VideoPlayer.h"

namespace wl {

void MediaClasses::Register(Registry& r) {
    AudioSource::Register(r);
    VideoPlayer::Register(r);
}

}  // namespace wl
