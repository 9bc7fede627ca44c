/*
 * Start schedules DestroySelf by its name, the same string that Register gives the method, so a
 * rename has to change both.
 */
#include "scenes/TimerDestroy.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void TimerDestroy::Start() { Invoke("DestroySelf", time); }

void TimerDestroy::DestroySelf() { Destroy(gameObject()); }

void TimerDestroy::Register(Registry& r) {
    r.Class<TimerDestroy>().Field("time", &TimerDestroy::time).Op("DestroySelf",
                                                                   &TimerDestroy::DestroySelf);
}

}  // namespace wl
