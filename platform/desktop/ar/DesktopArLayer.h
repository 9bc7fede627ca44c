#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/ar/SimClock.h"
#include "platform/services/ar/ArLayer.h"

namespace wl {

class ArWorld;
class ArOutcomes;

// The cross-platform AR layer on the simulated device. The availability check answers
// kCheckSeconds after it was asked with the "availability" outcome, the installation
// kInstallSeconds after it began with the "install" outcome; an enabled session on a Ready
// device starts tracking kStartSeconds later, and the world's planes are then found as their
// times come. Answers fall due with the clock, whichever call looks first, each at its own time.
class DesktopArLayer : public ArLayer {
public:
    static constexpr double kCheckSeconds = 0.1;
    static constexpr double kInstallSeconds = 0.5;
    static constexpr double kStartSeconds = 0.2;

    DesktopArLayer(ArWorld& world, ArOutcomes& outcomes, SimClock clock);

    std::string Name() const override { return "ARFoundation"; }
    std::string ServiceName() const override { return "ARCore"; }
    ArSessionState state() const override;
    void BeginAvailabilityCheck() override;
    bool availabilityChecking() const override;
    void BeginInstall() override;
    void SetSessionEnabled(bool enabled) override;
    void GetPlaneChanges(std::vector<ArPlaneData>& added, std::vector<ArPlaneData>& updated,
                         std::vector<ArTrackableId>& removed) override;
    bool Raycast(Vector2 screenPoint, ArTrackableType types,
                 std::vector<ArRaycastHit>& hits) const override;

    // The id the running session gives a world plane (assigned on first need); invalid while
    // no session tracks.
    ArTrackableId IdOf(const std::string& planeId) const;
    bool tracking() const { return state() == ArSessionState::SessionTracking; }

private:
    struct Reported {
        Vector2 size;
        Vector3 center;
    };
    void Advance() const;
    void StopTracking() const;
    ArPlaneData DataOf(const std::string& planeId, Vector3 center, Vector2 size) const;

    ArWorld& world_;
    ArOutcomes& outcomes_;
    SimClock clock_;
    bool sessionEnabled_ = false;
    // What falls due with time; state() and the other queries bring it up to date.
    mutable ArSessionState state_ = ArSessionState::None;
    mutable std::optional<double> checkDue_, installDue_, trackingDue_;
    mutable double readyAt_ = 0;  // when the device last became Ready
    double enabledAt_ = 0;        // when the session was last enabled
    mutable std::map<std::string, ArTrackableId> ids_;  // this session's, by world plane
    mutable std::map<std::string, Reported> reported_;
    mutable std::vector<ArTrackableId> lost_;
    mutable uint64_t nextId_ = 1;
};

}  // namespace wl
