#pragma once

namespace wl {

class Registry;

// Registers the media components (audio source, video player) by name.
class MediaClasses {
public:
    static void Register(Registry& r);
};

}  // namespace wl
