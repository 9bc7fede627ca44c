/*
 * Checks typed object handles at compile time and at run time: which conversions exist, what a
 * checked cast finds, and what a handle holds once its object is gone. The static assertions turn
 * a wrong conversion into a build error. The run-time tests keep their objects on the stack, so
 * leaving a scope ends the components too.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace wl {
namespace {

// Towards a base class only: a handle of a base may hold any derived object.
static_assert(std::is_convertible_v<Handle<Image>, Handle<Graphic>>);
static_assert(std::is_convertible_v<Handle<Image>, Handle<Component>>);
static_assert(!std::is_convertible_v<Handle<Graphic>, Handle<Image>>);
// Constructible covers explicit construction as well, so going from base to derived takes a
// HandleCast.
static_assert(!std::is_constructible_v<Handle<Image>, Handle<Graphic>>);
static_assert(!std::is_constructible_v<Handle<Text>, Handle<Image>>);
static_assert(!std::is_constructible_v<Handle<GameObject>, Handle<Component>>);

TEST(HandleTest, HandleCastFindsTheObjectOnlyWhenItIsOfThatClass) {
    GameObject go("A", true);
    Handle<Graphic> image = go.AddComponent<Image>();
    Handle<Graphic> text = go.AddComponent<Text>();
    Handle<Component> none;
    EXPECT_EQ(HandleCast<Image>(image).Get(), image.Get());
    EXPECT_FALSE(HandleCast<Text>(image));
    EXPECT_EQ(HandleCast<Text>(text).Get(), text.Get());
    EXPECT_EQ(HandleCast<Graphic>(Handle<Component>(text)).Get(), text.Get());
    // Casting an empty handle gives an empty handle; it does not assert as reaching through one
    // does.
    EXPECT_FALSE(HandleCast<Image>(none));
}

TEST(HandleTest, ACastHandleEmptiesWithItsObject) {
    Handle<Image> cast;
    {
        // This scope owns the component; the cast handle is declared outside it to outlast the
        // object.
        GameObject go("A", true);
        Handle<Component> any = go.AddComponent<Image>();
        cast = HandleCast<Image>(any);
        ASSERT_TRUE(cast);
    }
    EXPECT_FALSE(cast);
    EXPECT_FALSE(HandleCast<Image>(Handle<Component>(cast)));
}

TEST(HandleDeathTest, ReachingThroughAnEmptyHandleAsserts) {
    // With asserts off there would be no message to match, and the lines below would read through
    // null.
    if (!check::kAssertsOn) GTEST_SKIP() << "asserts are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Handle<Image> empty;
    // The pattern accepts whichever line number the header reports, so edits to that header do not
    // break the test.
    EXPECT_DEATH(static_cast<void>(empty->color), "Object.h:[0-9]+: assertion failed: p != nullptr");
    EXPECT_DEATH(static_cast<void>((*empty).fillAmount), "assertion failed: p != nullptr");
}

}  // namespace
}  // namespace wl
