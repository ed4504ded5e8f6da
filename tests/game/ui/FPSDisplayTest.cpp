#include <gtest/gtest.h>

#include "game/ui/FPSDisplay.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

TEST(FPSDisplay, ShowsMillisecondsWithOneDecimalAndWholeFramesPerSecond) {
    struct Case {
        float deltaTime;
        const char* text;
    };
    const Case cases[] = {
        {1.0f / 60, "16.7 ms (60 fps)"}, {0.02f, "20.0 ms (50 fps)"},
        {0.0125f, "12.5 ms (80 fps)"},   {0.001f, "1.0 ms (1000 fps)"},
        {0.0037f, "3.7 ms (270 fps)"},  // 270.27 per second
        {0.5f, "500.0 ms (2 fps)"},      {0.0f, "0.0 ms (\u221E fps)"},
    };
    for (const Case& c : cases) EXPECT_EQ(FPSDisplay::Format(c.deltaTime), c.text) << c.deltaTime;
}

TEST(FPSDisplay, SmoothsTheFrameDurationAndWritesItsOwnLabel) {
    testing::TestGame scene;
    ASSERT_EQ(
        scene.LoadText(
            R"({"objects": [{"name": "FPS", "components": [{"type": "Text"}, {"type": "FPSDisplay"}]}]})"),
        "");
    auto* label = scene.Get<engine::Text>("FPS");
    auto* fps = scene.Get<FPSDisplay>("FPS");
    EXPECT_EQ(fps->deltaTime, 0);
    scene.Frames(1, 0.02);
    // A tenth of the way from 0 towards 20 ms each frame.
    EXPECT_FLOAT_EQ(fps->deltaTime, 0.002f);
    EXPECT_EQ(label->text, "2.0 ms (500 fps)");
    scene.Frames(1, 0.02);
    EXPECT_FLOAT_EQ(fps->deltaTime, 0.0038f);
    scene.Frames(200, 0.02);
    EXPECT_EQ(label->text, "20.0 ms (50 fps)");
}

// A still screen must stay still: the label changes at most twice a second.
TEST(FPSDisplay, TheLabelChangesAtMostTwiceASecond) {
    testing::TestGame scene;
    ASSERT_EQ(
        scene.LoadText(
            R"({"objects": [{"name": "FPS", "components": [{"type": "Text"}, {"type": "FPSDisplay"}]}]})"),
        "");
    auto* label = scene.Get<engine::Text>("FPS");
    scene.Frames(1, 0.01);
    const std::string first = label->text;
    EXPECT_EQ(first, "1.0 ms (1000 fps)");
    int changes = 0;
    std::string last = first;
    // Two seconds of frames that grow slowly longer: the smoothed time changes every frame.
    double seconds = 0;
    for (int frame = 0; seconds < 2.0; ++frame) {
        const double dt = 0.01 + frame * 0.00005;
        seconds += dt;
        scene.Frames(1, dt);
        changes += label->text != last;
        last = label->text;
    }
    EXPECT_GE(changes, 3);
    EXPECT_LE(changes, 4);
}

}  // namespace
}  // namespace onet
