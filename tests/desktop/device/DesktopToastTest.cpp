/*
 * Moves a hand-set clock past a toast to check when its text appears and goes: it shows from Show
 * until just short of two seconds later, and a newer toast starts that time again.
 */
#include <gtest/gtest.h>

#include "platform/desktop/device/DesktopToast.h"
#include "tests/support/LogCapture.h"

namespace wl {
namespace {

TEST(DesktopToastTest, ShowsForTwoSecondsOfTheGivenClock) {
    double now = 100.0;
    DesktopToast toast([&] { return now; });
    test::LogCapture log;
    EXPECT_EQ(toast.Current(), "");

    toast.Show("再按一次退出");
    EXPECT_EQ(log.Count(LogLevel::Info, "Toast: 再按一次退出"), 1);
    now = 101.999;
    EXPECT_EQ(toast.Current(), "再按一次退出");
    now = 102.0;
    EXPECT_EQ(toast.Current(), "");
}

TEST(DesktopToastTest, NewToastReplacesTheOldAndRestartsTheTime) {
    double now = 0.0;
    DesktopToast toast([&] { return now; });
    toast.Show("first");
    now = 1.5;
    toast.Show("second");
    // 3.0 is past the first toast's end at 2.0, yet before the second's at 1.5 + 2 = 3.5.
    now = 3.0;
    EXPECT_EQ(toast.Current(), "second");
    now = 3.5;
    EXPECT_EQ(toast.Current(), "");
}

TEST(DesktopToastTest, DefaultClockIsRealTime) {
    DesktopToast toast;
    toast.Show("hello");
    EXPECT_EQ(toast.Current(), "hello");
}

}  // namespace
}  // namespace wl
