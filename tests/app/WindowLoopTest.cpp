#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "app/WindowLoop.h"
#include "tests/TempDir.h"
#include "tests/fixtures/ScreenPixels.h"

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
             {R"({"cmd":"ads","mobile_fill":false,"video_ready":false})",
              R"({"cmd":"load","scene":"play","mode":"ClassicMedium"})",
              R"({"cmd":"step","seconds":5})", R"({"cmd":"press","object":"PlayButton"})",
              R"({"cmd":"step","seconds":0.5})"})
            ASSERT_EQ(driver.Handle(line, quit)["ok"], true) << line;
        ASSERT_EQ(driver.Handle(R"({"cmd":"state"})", quit)["game"]["state"], "Playing");

        Json left = leave();
        EXPECT_EQ(left["game"]["state"], "Pause") << "window event " << int(leaving);
        driver.Handle(R"({"cmd":"step","seconds":1})", quit);
        EXPECT_EQ(driver.Handle(R"({"cmd":"state"})", quit)["panels"]["GUI_Pause"], true);

        // Nothing of the board shows while the player is away (rows of it stand above and
        // below the pause card): every tile given another
        // picture in between, the paused screen looks the same where the tiles are. (The
        // window's clock is real time, so only the still parts compare pixel for pixel.)
        Json board = driver.Handle(R"({"cmd":"state"})", quit)["board"];
        // The tiles' centres, less those under the pause panel's buttons, which move as pressed.
        Json buttons = driver.Handle(R"({"cmd":"state"})", quit)["buttons"];
        auto underAButton = [&](const Json& at) {
            const float x = at[0].get<float>(), y = at[1].get<float>();
            for (auto& [path, r] : buttons.items())
                if (path.find("Panels/Pause/") != std::string::npos &&
                    x >= r["x"].get<float>() - 4 &&
                    x <= r["x"].get<float>() + r["w"].get<float>() + 4 &&
                    y >= r["y"].get<float>() - 4 &&
                    y <= r["y"].get<float>() + r["h"].get<float>() + 4)
                    return true;
            return false;
        };
        auto atTiles = [&] {
            const std::vector<std::uint8_t> pixels = testing::ScreenPixels(session);
            std::vector<std::uint8_t> out;
            for (const Json& tile : board["tiles"]) {
                if (underAButton(tile["screen"])) continue;
                const size_t at =
                    (static_cast<size_t>(tile["screen"][1].get<float>()) * game.window->Width() +
                     static_cast<size_t>(tile["screen"][0].get<float>())) *
                    3;
                out.insert(out.end(), pixels.begin() + at, pixels.begin() + at + 3);
            }
            return out;
        };
        const auto away = atTiles();
        driver.Handle(R"({"cmd":"press","object":"ResumeButton"})", quit);
        driver.Handle(R"({"cmd":"step","frames":1})", quit);
        Json ids = Json::array();
        for (int r = 0; r < board["rows"].get<int>(); ++r)
            ids.push_back(Json(std::vector<int>(board["cols"].get<int>(), -1)));
        for (const Json& tile : board["tiles"])
            ids[tile["row"].get<int>()][tile["col"].get<int>()] = tile["id"].get<int>() + 1;
        const Json layout = {{"cmd", "layout"}, {"ids", ids}};
        ASSERT_EQ(driver.Handle(layout.dump(), quit)["ok"], true);
        EXPECT_NE(atTiles(), away) << "in play the new pictures show";
        EXPECT_EQ(leave()["game"]["state"], "Pause");
        driver.Handle(R"({"cmd":"step","seconds":1})", quit);
        const auto back = atTiles();
        int changed = 0;
        for (size_t k = 0; k < back.size(); k += 3)
            for (size_t c = k; c < k + 3; ++c)
                if (std::abs(int(back[c]) - int(away[c])) > 12) {
                    ++changed;
                    break;
                }
        EXPECT_EQ(changed, 0) << "tiles whose look shows through, window event " << int(leaving);
    }
}

}  // namespace
}  // namespace onet
