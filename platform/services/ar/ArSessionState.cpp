/*
 * Gives a session state its enumerator's spelling as a string literal, which callers need not
 * free.
 */
#include "platform/services/ar/ArSessionState.h"

namespace wl {

const char* ArSessionStateName(ArSessionState s) {
    switch (s) {
        case ArSessionState::None: return "None";
        case ArSessionState::Unsupported: return "Unsupported";
        case ArSessionState::CheckingAvailability: return "CheckingAvailability";
        case ArSessionState::NeedsInstall: return "NeedsInstall";
        case ArSessionState::Installing: return "Installing";
        case ArSessionState::Ready: return "Ready";
        case ArSessionState::SessionInitializing: return "SessionInitializing";
        case ArSessionState::SessionTracking: return "SessionTracking";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

}  // namespace wl
