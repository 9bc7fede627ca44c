#pragma once

namespace wl {

// Where the cross-platform AR layer stands on this device, from the first availability check
// to a running session.
enum class ArSessionState {
    None,                  // not checked yet
    Unsupported,           // the device cannot run AR
    CheckingAvailability,  // the first check is under way
    NeedsInstall,          // the device's AR service must be installed (or updated) first
    Installing,            // the service is being installed
    Ready,                 // AR works; no session runs
    SessionInitializing,   // a session is starting
    SessionTracking,       // a session runs and tracks the world
};

const char* ArSessionStateName(ArSessionState s);

}  // namespace wl
