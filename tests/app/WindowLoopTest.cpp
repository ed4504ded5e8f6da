#include <SDL.h>
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WindowLoop.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

// SDL's dummy video driver (tests/TestEnvironment.cpp): a real window, no display.
TEST(WindowLoop, FollowsTheScenesRateAndDrawsAStillScreenOnce) {
    testing::TempDir data;
    Options options;
    options.headless = true;  // silent audio; the window is opened here
    options.seed = 2;
    options.dataDir = data.Path();
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    auto window = engine::Window::Open("onet test", 270, 480, error);
    ASSERT_TRUE(window) << error;
    WindowLoop loop(session, *window);

    ASSERT_TRUE(loop.RunFrame());
    const double display = loop.Pacer().FrameSeconds();
    EXPECT_LE(display, 1.0 / 24) << "the home screen runs at the engine's default or the display's";
    session.World().SetTargetFrameRate(999);
    loop.RunFrame();
    EXPECT_LE(loop.Pacer().FrameSeconds(), display) << "as fast as possible: the display's rate";
    EXPECT_GE(loop.Pacer().FrameSeconds(), 1.0 / 1000);
    session.World().SetTargetFrameRate(20);
    loop.RunFrame();
    EXPECT_DOUBLE_EQ(loop.Pacer().FrameSeconds(), 1.0 / 20);

    // The home screen stands still once its opening is over: later frames show nothing new.
    for (int i = 0; i < 30; ++i) {
        session.World().Step(0.1);
        loop.RunFrame();
    }
    long drawn = loop.FramesDrawn();
    for (int i = 0; i < 5; ++i) loop.RunFrame();
    EXPECT_EQ(loop.FramesDrawn(), drawn);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    loop.RunFrame();
    EXPECT_EQ(loop.FramesDrawn(), drawn + 1) << "a window that lost its picture draws it again";
}

// A frame after the loop stood still (a dragged window, a debugger) counts as a short one:
// timers and falls don't jump by the whole stall.
TEST(WindowLoop, AFrameAfterAStallCountsAsATenthOfASecond) {
    testing::TempDir data;
    Options options;
    options.headless = true;
    options.dataDir = data.Path();
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    auto window = engine::Window::Open("onet test", 270, 480, error);
    ASSERT_TRUE(window) << error;
    WindowLoop loop(session, *window);
    loop.RunFrame();

    const double before = session.World().Time();
    SDL_Delay(300);
    loop.RunFrame();
    const double frame = session.World().Time() - before;
    EXPECT_GT(frame, 0.05);
    EXPECT_LE(frame, 0.1 + 1e-9);
}

// A level in play pauses, pause panel and all, when the window is minimised or
// loses focus; the home screen has nothing to pause.
TEST(WindowLoop, LeavingPausesALevelInPlay) {
    for (SDL_WindowEventID leaving : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        testing::TempDir data;
        Options options;
        options.headless = true;
        options.seed = 2;
        options.dataDir = data.Path();
        GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        auto window = engine::Window::Open("onet test", 270, 480, error);
        ASSERT_TRUE(window) << error;
        WindowLoop loop(session, *window);
        ScriptDriver driver(session);
        bool quit = false;
        auto leave = [&] {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = leaving;
            SDL_PushEvent(&e);
            loop.RunFrame();
            return driver.Handle(R"({"cmd":"state"})", quit);
        };

        loop.RunFrame();
        EXPECT_EQ(leave()["scene"], "Home");
        for (const char* line :
             {R"({"cmd":"load","scene":"play","mode":"ClassicEasy"})",
              R"({"cmd":"step","seconds":2})", R"({"cmd":"press","object":"PlayButton"})",
              R"({"cmd":"step","seconds":0.5})"})
            ASSERT_EQ(driver.Handle(line, quit)["ok"], true) << line;
        ASSERT_EQ(driver.Handle(R"({"cmd":"state"})", quit)["game"]["state"], "Playing");

        Json left = leave();
        EXPECT_EQ(left["game"]["state"], "Pause") << "window event " << int(leaving);
        driver.Handle(R"({"cmd":"step","seconds":1})", quit);
        EXPECT_EQ(driver.Handle(R"({"cmd":"state"})", quit)["panels"]["GUI_Pause"], true);
    }
}

}  // namespace
}  // namespace onet
