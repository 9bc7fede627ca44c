#pragma once
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArClasses.h"
#include "tests/support/WorldTestSupport.h"

namespace wl::test {

// The world test on a portrait phone screen with the AR classes registered and a simulated AR
// device (from an "ar" block, through the profile parser) installed as the AR services; the
// maker engine's camera permission is `permissions`.
class ArSimTest : public WorldTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        WorldTest::SetUp();
        ArClasses::Register(Registry::Instance());
        Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        Services::arLayer = nullptr;
        Services::makerAr = nullptr;
        Services::arCamera = nullptr;
        sim.reset();
        WorldTest::TearDown();
    }

    // A camera at the origin looking 35 degrees down at a table 0.45 m below it; the table is
    // found 1 s after tracking starts at 0.3 x 0.2 m and grows to 1.2 x 0.8 m over 3 s.
    static nlohmann::json TableBlock() {
        return {{"camera", {{"position", {0, 0, 0}}, {"rotation", {35, 0, 0}}, {"fieldOfView", 60}}},
                {"planes",
                 {{{"id", "table"},
                   {"center", {0, -0.45, 0.6}},
                   {"size", {0.3, 0.2}},
                   {"appear", 1},
                   {"grow", {{"size", {1.2, 0.8}}, {"seconds", 3}}}}}}};
    }

    ArSimulation& Make(const nlohmann::json& block = TableBlock(), const std::string& root = {}) {
        sim = std::make_unique<ArSimulation>(ArProfile::FromJson(block, "test"),
                                             ArSimulation::Options{root, &permissions, {}, {}});
        Services::arLayer = &sim->layer();
        Services::makerAr = &sim->maker();
        Services::arCamera = sim.get();
        return *sim;
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // Where the world point is seen on the screen.
    Vector2 SeenAt(Vector3 world) const {
        auto p = sim->world().camera().ScreenPoint(world, kWidth, kHeight);
        EXPECT_TRUE(p.has_value());
        return p.value_or(Vector2{});
    }

    DesktopPermissions permissions;
    std::unique_ptr<ArSimulation> sim;
};

}  // namespace wl::test
