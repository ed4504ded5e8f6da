#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace engine {
namespace {

TEST(FramePacerTest, AskedRateIsCappedAtTheDisplays) {
    struct Case {
        int target, refresh;
        double frameSeconds;
    } cases[] = {
        {999, 60, 1.0 / 60},  // "as fast as possible" means the display's refresh
        {999, 144, 1.0 / 144}, {30, 60, 1.0 / 30},  // a slower rate than the display is kept
        {999, 0, 1.0 / 60},  // a display that does not say falls back to 60 Hz
        {0, 75, 1.0 / 75},   // no rate asked: the display's
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.SetRates(c.target, c.refresh);
        EXPECT_DOUBLE_EQ(pacer.FrameSeconds(), c.frameSeconds) << c.target << " at " << c.refresh;
    }
}

TEST(FramePacerTest, SleepsOutTheRestOfTheFrameUnlessThePresentWaited) {
    FramePacer pacer;
    pacer.SetRates(999, 60);
    EXPECT_NEAR(pacer.WaitAfter(0.004, false), 1.0 / 60 - 0.004, 1e-12);
    EXPECT_EQ(pacer.WaitAfter(0.020, false), 0);  // a slow frame goes straight on
    // Synchronised to the display: the present returned at the refresh.
    EXPECT_EQ(pacer.WaitAfter(0.0165, true), 0);
    // A renderer that accepted vertical sync but did not wait is still held back.
    EXPECT_NEAR(pacer.WaitAfter(0.002, true), 1.0 / 60 - 0.002, 1e-12);

    pacer.SetRates(30, 60);  // vertical sync caps at 60; the rest is slept
    EXPECT_NEAR(pacer.WaitAfter(1.0 / 60, true), 1.0 / 60, 1e-12);
}

// After a present that waited for the display, a remainder under half a refresh (in
// seconds, whatever rate the game asked for) is not slept; a longer one is.
TEST(FramePacerTest, ThePresentsSlackIsHalfADisplayRefresh) {
    struct Case {
        int target, refresh;
        double busy, wait;
    } cases[] = {
        {999, 60, 0.012, 0},                   // 4.7 ms left, under 8.3 ms: go on
        {30, 60, 0.020, 1.0 / 30 - 0.020},     // 13.3 ms left of a 30 Hz frame: sleep it
        {999, 144, 0.001, 1.0 / 144 - 0.001},  // 5.9 ms left, over 3.5 ms
        {20, 240, 0.046, 0.050 - 0.046},       // 4 ms left, over 2.1 ms
        {20, 240, 0.049, 0},                   // 1 ms left
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.SetRates(c.target, c.refresh);
        EXPECT_NEAR(pacer.WaitAfter(c.busy, true), c.wait, 1e-12)
            << c.target << " at " << c.refresh << " Hz after " << c.busy << " s";
    }
}

}  // namespace
}  // namespace engine
