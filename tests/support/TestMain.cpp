// The main of every test executable: one engine for the whole run, made before any test (and
// before any fixture's members log), so the static calls always have an engine to act on.
// Fixtures start each test from Engine::Reset().
#include <gtest/gtest.h>

#include "platform/engine/runtime/Engine.h"

int main(int argc, char** argv) {
    wl::Engine engine;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
