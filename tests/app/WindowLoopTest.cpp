#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WindowLoop.h"
#include "tests/TempDir.h"

namespace onet {
namespace {

// A game in a real window of SDL's dummy video driver (tests/TestEnvironment.cpp): no
// display needed. Headless only for its silent audio and fixed seed.
struct WindowedGame {
    testing::TempDir data;
    Options options = [this] {
        Options o;
        o.headless = true;
        o.seed = 2;
        o.dataDir = data.Path();
        return o;
    }();
    GameSession session{options};
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<WindowLoop> loop;

    // False, with the reason in error, when the game or its window can't start.
    bool Start(std::string& error) {
        if (!session.Start(error)) return false;
        window = engine::Window::Open("onet test", 270, 480, error);
        if (!window) return false;
        loop = std::make_unique<WindowLoop>(session, *window);
        return true;
    }
};

TEST(WindowLoop, FollowsTheScenesRateAndDrawsAStillScreenOnce) {
    WindowedGame game;
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    GameSession& session = game.session;
    WindowLoop& loop = *game.loop;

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
    WindowedGame game;
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    GameSession& session = game.session;
    WindowLoop& loop = *game.loop;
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
        WindowedGame game;
        std::string error;
        ASSERT_TRUE(game.Start(error)) << error;
        GameSession& session = game.session;
        WindowLoop& loop = *game.loop;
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
