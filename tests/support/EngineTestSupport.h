/*
 * Resets the one shared engine around each test and steps it by hand in fixed 1/60 s ticks, while
 * a log sink gathers the lines that Logged searches.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/TestComponents.h"

namespace wl::test {

// A fresh engine with an empty scene, the probe class registered and log lines captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::Register(Registry::Instance());
        Probe::Journal().clear();
        Engine::Instance().Reset();
        scene = Engine::Instance().scenes().Activate("T", nlohmann::json::array());
        // Added after the scene is activated, so lines logged by the reset above are not kept.
        sink = Log::AddSink([this](LogLevel l, const std::string& s) {
            lines.push_back((l == LogLevel::Error ? "E " : l == LogLevel::Warning ? "W " : "I ") + s);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        Log::RemoveSink(sink);
        Engine::Instance().Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Tick(1.f / 60.f);
    }
    // Plays frames until the clock passes t seconds.
    void Until(double t) {
        while (Time::time() < t) Frames(1);
    }
    // The level prefix is searched too: "E disk" finds an error whose text starts with "disk".
    bool Logged(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    Scene* scene = nullptr;
    std::vector<std::string> lines;
    int sink = 0;
};

}  // namespace wl::test
