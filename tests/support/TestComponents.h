/*
 * Supplies a component that leaves a trace of what was called on it. Probes append to one common
 * list, so a test can compare the order of events across several objects, telling them apart by
 * tag. Register makes its fields and operations reachable by name through the registry.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Routine.h"

namespace wl::test {

// Records every hook it hears into a shared journal.
class Probe : public Component {
    WL_COMPONENT(Probe, Component)
public:
    // The list lives for the whole run, so entries stay from one test to the next until a caller
    // clears them through this reference.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string tag = "p";
    int count = 0;
    float speed = 0;
    Handle<GameObject> other;
    Handle<Probe> peer;
    void Awake() override { Journal().push_back(tag + ":Awake"); }
    void OnEnable() override { Journal().push_back(tag + ":OnEnable"); }
    void Start() override { Journal().push_back(tag + ":Start"); }
    // Counted, not journalled, so the number of frames played leaves the journal unchanged.
    void Update() override { ++updates; }
    void OnDisable() override { Journal().push_back(tag + ":OnDisable"); }
    void OnDestroy() override { Journal().push_back(tag + ":OnDestroy"); }
    // With tag "p", true records "p:Pause" and false "p:Resume".
    void OnApplicationPause(bool p) override { Journal().push_back(tag + (p ? ":Pause" : ":Resume")); }
    void Ping() { Journal().push_back(tag + ":Ping"); }
    void Add(int n) { count += n; }
    void Say(const std::string& s) { Journal().push_back(tag + ":Say " + s); }
    int updates = 0;

    // The counter of updates has no registered name; tests read it from the object.
    static void Register(Registry& r) {
        r.Class<Probe>()
            .Field("tag", &Probe::tag)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("other", &Probe::other)
            .Field("peer", &Probe::peer)
            .Op("Ping", &Probe::Ping)
            .Op("Add", &Probe::Add)
            .Op("Say", &Probe::Say);
    }
};

}  // namespace wl::test
