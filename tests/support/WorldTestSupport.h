#pragma once
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/WorldClasses.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {

// The engine test on an 800 x 600 screen with the world classes registered; a test may point
// the asset root elsewhere, it is put back after.
class WorldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = AssetPaths::Root();
        Transform::Register(Registry::Instance());
        WorldClasses::Register(Registry::Instance());
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        EngineTest::TearDown();
        AssetPaths::SetRoot(oldRoot_);
    }
    GameObject* AddObject(const std::string& name, Vector3 position = {},
                          Vector3 euler = {}, GameObject* parent = nullptr) {
        auto go = std::make_unique<GameObject>(name);
        go->transform()->localPosition = position;
        go->transform()->localRotation = Transform::Euler(euler.x, euler.y, euler.z);
        return parent ? parent->AddChild(std::move(go)) : scene->AddRoot(std::move(go));
    }

private:
    std::string oldRoot_;
};

inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
        std::fabs(a.z - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// The same turn: both quaternions move every axis alike (q and −q are one rotation).
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) {
        auto r = Near(Transform::Rotate(a, axis), Transform::Rotate(b, axis), tolerance);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace wl::test
