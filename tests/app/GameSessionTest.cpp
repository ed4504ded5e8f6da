/*
 * Starts a headless session and checks when the canvas behind its screenshots is reused and when
 * it takes a new size.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

TEST(GameSession, ScreenshotsKeepOneCanvasUntilTheScreenChanges) {
    testing::TempDir data;
    Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = data.Path();
    options.screenWidth = 360, options.screenHeight = 640;
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    ASSERT_TRUE(SaveScreenshot(session, data.Path() + "/a.png", error)) << error;
    // Fetched after the first screenshot, so the comparison below spans a whole second one.
    engine::SoftwareCanvas* first = session.ScreenshotCanvas(error);
    ASSERT_TRUE(SaveScreenshot(session, data.Path() + "/b.png", error)) << error;
    EXPECT_EQ(session.ScreenshotCanvas(error), first) << "its painted pictures are kept";
    session.World().SetWindowSize(300, 400);
    // Only the size is compared here: a new canvas could be allocated at the old one's address, so
    // the pointer would prove nothing.
    engine::SoftwareCanvas* resized = session.ScreenshotCanvas(error);
    ASSERT_NE(resized, nullptr) << error;
    EXPECT_EQ(resized->Width(), 300);
    EXPECT_EQ(resized->Height(), 400);
}

}  // namespace
}  // namespace onet
