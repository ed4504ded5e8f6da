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
    EXPECT_EQ(label->text, "3.8 ms (263 fps)");
    scene.Frames(200, 0.02);
    EXPECT_EQ(label->text, "20.0 ms (50 fps)");
}

}  // namespace
}  // namespace onet
