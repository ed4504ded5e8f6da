// A player in a landscape window: from the home screen to a first link, every tap a
// click at a window pixel that the driver's state gives, and every button on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "engine/core/World.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "tests/TempDir.h"

namespace {
using Json = nlohmann::json;

class WindowPlayer {
public:
    WindowPlayer(int w, int h) : width_(w), height_(h) {
        std::string screen = std::to_string(w) + "x" + std::to_string(h);
        std::vector<std::string> args = {"onet",   "--headless", "--data-dir", data_.Path(),
                                         "--seed", "7",          "--screen",   screen};
        std::vector<const char*> argv;
        for (auto& a : args) argv.push_back(a.c_str());
        EXPECT_EQ(onet::ParseOptions(static_cast<int>(argv.size()), argv.data(), options_), "");
        session_ = std::make_unique<onet::GameSession>(options_);
        std::string error;
        EXPECT_TRUE(session_->Start(error)) << error;
        driver_ = std::make_unique<onet::ScriptDriver>(*session_);
    }

    Json Send(const Json& command) {
        bool quit = false;
        Json answer = driver_->Handle(command.dump(), quit);
        EXPECT_EQ(answer.value("ok", false), true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Step(double seconds) { Send({{"cmd", "step"}, {"seconds", seconds}}); }
    Json State() { return Send({{"cmd", "state"}}); }

    // Every active button lies inside the window; returns the state it looked at.
    Json CheckButtonsInside() {
        Json state = State();
        EXPECT_FALSE(state["buttons"].empty());
        for (auto& [path, r] : state["buttons"].items()) {
            double x = r["x"], y = r["y"], w = r["w"], h = r["h"];
            EXPECT_GT(w, 0) << path;
            EXPECT_GT(h, 0) << path;
            EXPECT_TRUE(x >= -0.5 && y >= -0.5 && x + w <= width_ + 0.5 && y + h <= height_ + 0.5)
                << path << " at " << r.dump() << " in " << width_ << "x" << height_;
        }
        return state;
    }

    // Clicks the centre of the one button whose path ends in `name`, and checks it took the tap.
    void ClickButton(const std::string& name) {
        Json state = State();
        std::string found;
        for (auto& [path, r] : state["buttons"].items())
            if (path.size() >= name.size() &&
                path.compare(path.size() - name.size(), name.size(), name) == 0)
                found = path;
        ASSERT_FALSE(found.empty()) << "no button " << name;
        const Json& r = state["buttons"][found];
        double x = r["x"].get<double>() + r["w"].get<double>() / 2;
        double y = r["y"].get<double>() + r["h"].get<double>() / 2;
        Json answer = Send({{"cmd", "click"}, {"x", x}, {"y", y}});
        EXPECT_EQ(answer["button"], found);
    }

    // No button of the open panel (paths under `panel`) lies under the banner.
    void CheckBannerClearOf(const std::string& panel) {
        engine::World& world = session_->World();
        engine::Object* banner = world.Find("Adverts/Banner");
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->ActiveSelf()) << "the banner is up while a panel is open";
        engine::WorldRect r = engine::WorldRectOf(*banner, false);
        float bannerTop =
            engine::Canvas::WorldToWindowPixel(world, r.center + engine::Vec2{0, r.size.y / 2}).y;
        int checked = 0;
        Json state = State();
        for (auto& [path, b] : state["buttons"].items()) {
            if (path.rfind(panel, 0) != 0) continue;
            ++checked;
            EXPECT_LE(b["y"].get<double>() + b["h"].get<double>(), bannerTop + 0.5) << path;
        }
        EXPECT_GT(checked, 0) << panel;
    }

    // Every link line on screen, glow included, lies below the top panel; returns how many.
    int CheckLinesBelowTopPanel() {
        engine::World& world = session_->World();
        engine::Object* top = world.Find("Canvas/HUD/PopUp");
        EXPECT_NE(top, nullptr);
        if (!top) return 0;
        engine::WorldRect panel = engine::WorldRectOf(*top, false);
        const float panelBottom = panel.center.y - panel.size.y / 2;
        int lines = 0;
        for (engine::LineRenderer* line : world.FindObjectsOfType<engine::LineRenderer>()) {
            if (!line->IsEnabled() || line->points.empty()) continue;
            ++lines;
            for (const engine::Vec3& p : line->points)
                EXPECT_LE(p.y + line->startWidth / 2, panelBottom + 1e-4f)
                    << line->GetObject()->Name();
        }
        return lines;
    }

    // The window takes a new size, as when a player drags its corner or turns the phone.
    void Resize(int w, int h) {
        Send({{"cmd", "resize"}, {"width", w}, {"height", h}});
        width_ = w;
        height_ = h;
    }

    // The object at `path` is drawn inside the window.
    void CheckInside(const std::string& path) {
        engine::World& world = session_->World();
        engine::Object* o = world.Find(path);
        ASSERT_NE(o, nullptr) << path;
        engine::WorldRect r = engine::WorldRectOf(*o, false);
        engine::Vec2 topLeft = engine::Canvas::WorldToWindowPixel(
            world, r.center + engine::Vec2{-r.size.x / 2, r.size.y / 2});
        engine::Vec2 bottomRight = engine::Canvas::WorldToWindowPixel(
            world, r.center + engine::Vec2{r.size.x / 2, -r.size.y / 2});
        EXPECT_TRUE(topLeft.x >= -0.5 && topLeft.y >= -0.5 && bottomRight.x <= width_ + 0.5 &&
                    bottomRight.y <= height_ + 0.5)
            << path << " from (" << topLeft.x << ", " << topLeft.y << ") to (" << bottomRight.x
            << ", " << bottomRight.y << ") in " << width_ << "x" << height_;
    }

    // Deals the board so that tiles 2k and 2k + 1, side by side in a row, share a picture.
    void DealPairs() {
        Json board = State()["board"];
        int rows = board["rows"], cols = board["cols"];
        Json ids = Json::array();
        for (int r = 0; r < rows; ++r) {
            Json row = Json::array();
            for (int c = 0; c < cols; ++c) row.push_back((r * cols + c) / 2);
            ids.push_back(row);
        }
        Send({{"cmd", "layout"}, {"ids", ids}});
    }

    // From the home screen to the first board of a classic mode, dealt in pairs, in play.
    void PlayAPairedBoard(const std::string& modeButton) {
        ClickButton("Canvas/UI/ClassicButton");
        Step(0.5);
        ClickButton(modeButton);
        Step(5.1);
        ASSERT_EQ(State()["scene"], "play");
        DealPairs();
        Step(4);
        ClickButton("PlayButton");
        Step(0.1);
        ASSERT_EQ(State()["game"]["state"], "Playing");
    }

    // Clicks a tile at the window pixel the state gives for its centre.
    Json ClickTile(const Json& tile) {
        return Send({{"cmd", "click"}, {"x", tile["screen"][0]}, {"y", tile["screen"][1]}});
    }

private:
    int width_, height_;
    onet::testing::TempDir data_;
    onet::Options options_;
    std::unique_ptr<onet::GameSession> session_;
    std::unique_ptr<onet::ScriptDriver> driver_;
};

TEST(WindowShapes, FromHomeToAFirstLinkByClicksInALandscapeWindow) {
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        WindowPlayer player(w, h);
        player.Step(4);  // the banner is up by now
        player.CheckButtonsInside();
        player.ClickButton("Canvas/UI/ClassicButton");
        player.Step(0.5);
        player.CheckButtonsInside();
        player.ClickButton("ClassicEasyButton");
        player.Step(5.1);
        ASSERT_EQ(player.State()["scene"], "play");

        // Tiles 0 and 1, side by side in the top row, get the same picture.
        player.DealPairs();
        player.Step(4);
        Json state = player.CheckButtonsInside();
        ASSERT_EQ(state["panels"]["GUI_StartUI"], true);
        player.CheckBannerClearOf("Canvas/Panels/StartUI/");
        player.ClickButton("PlayButton");
        player.Step(0.1);
        state = player.CheckButtonsInside();
        ASSERT_EQ(state["game"]["state"], "Playing");

        const Json& tiles = state["board"]["tiles"];
        ASSERT_GE(tiles.size(), 2u);
        for (const Json& t : tiles) {
            EXPECT_TRUE(t["screen"][0] > 0 && t["screen"][0] < w && t["screen"][1] > 0 &&
                        t["screen"][1] < h)
                << t.dump();
        }
        EXPECT_EQ(player.ClickTile(tiles[0])["button"], "Canvas/Levels/ClassicEasy/Level01/Tile0");
        player.ClickTile(tiles[1]);
        state = player.State();
        EXPECT_EQ(state["game"]["score"], 10);
        EXPECT_EQ(state["board"]["tiles"][0]["inPlay"], false);
        EXPECT_EQ(state["board"]["tiles"][1]["inPlay"], false);

        player.ClickButton("PauseButton");
        player.Step(0.1);
        player.CheckButtonsInside();
        player.CheckBannerClearOf("Canvas/Panels/Pause/Card/");
    }
}

// A player turns the phone, or drags the window's corner, on the home screen and in the
// middle of a board: what is on screen follows, and the board plays on where it was.
TEST(WindowShapes, TheScreenFollowsTheWindowWhenItChangesShape) {
    WindowPlayer player(1080, 1920);
    player.Step(4);
    player.Resize(1920, 1080);
    player.Step(0.1);
    player.CheckButtonsInside();
    player.Resize(1080, 1920);
    player.Step(0.1);
    // Ten rows of large tiles: the board must shrink to fit a landscape window.
    player.PlayAPairedBoard("ClassicMediumButton");

    const Json dealt = player.State();
    const int cols = dealt["board"]["cols"];
    int pair = 0;
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{720, 1280}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Json before = player.State();
        player.Resize(w, h);
        player.Step(0.1);
        Json state = player.CheckButtonsInside();
        player.CheckInside("PopUp");
        for (const char* counter : {"state", "score", "hintLeft", "swapLeft", "combo", "timer"})
            EXPECT_EQ(state["game"][counter], before["game"][counter]) << counter;

        // Every tile stays in its cell, with its picture, on screen.
        const Json& tiles = state["board"]["tiles"];
        ASSERT_EQ(tiles.size(), before["board"]["tiles"].size());
        for (size_t k = 0; k < tiles.size(); ++k) {
            const Json& t = tiles[k];
            int index = t["index"];
            EXPECT_EQ(t["row"], index / cols) << t.dump();
            EXPECT_EQ(t["col"], index % cols) << t.dump();
            EXPECT_EQ(t["id"], before["board"]["tiles"][k]["id"]) << t.dump();
            EXPECT_TRUE(t["screen"][0] > 0 && t["screen"][0] < w && t["screen"][1] > 0 &&
                        t["screen"][1] < h)
                << t.dump();
        }

        // The next pair links by clicks where the state says its tiles are.
        ++pair;
        auto tile = [&](int index) {
            for (const Json& t : tiles)
                if (t["index"] == index) return t;
            ADD_FAILURE() << "no tile " << index;
            return Json();
        };
        player.ClickTile(tile(2 * pair));
        player.ClickTile(tile(2 * pair + 1));
        Json linked = player.State();
        EXPECT_GT(linked["game"]["score"].get<int>(), before["game"]["score"].get<int>());
        for (const Json& t : linked["board"]["tiles"])
            if (t["index"] == 2 * pair || t["index"] == 2 * pair + 1) {
                EXPECT_EQ(t["inPlay"], false) << t.dump();
            }
        player.Step(1);
    }

    // The pause panel's group follows too, while the panel is open.
    player.ClickButton("PauseButton");
    player.Step(0.1);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{720, 1280}}) {
        SCOPED_TRACE("paused in " + std::to_string(w) + "x" + std::to_string(h));
        player.Resize(w, h);
        player.Step(0.1);
        player.CheckButtonsInside();
        player.CheckInside("Canvas/Panels/Pause/SwapsHints");
        EXPECT_EQ(player.State()["game"]["state"], "Pause");
    }
}

// A link through the ring above the grid is drawn below the score card and clock on the
// wide screens too, where the grid stands close under them.
TEST(WindowShapes, ALinkThroughTheTopRingStaysBelowTheTopPanel) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        WindowPlayer player(w, h);
        player.Step(3);
        player.PlayAPairedBoard("ClassicMediumButton");
        // Tiles 0 and 2 share a picture with tile 1 between them: their link goes over the top.
        Json board = player.State()["board"];
        const int rows = board["rows"], cols = board["cols"];
        Json ids = Json::array();
        for (int r = 0; r < rows; ++r) {
            Json row = Json::array();
            for (int c = 0; c < cols; ++c)
                row.push_back(r == 0 ? (c < 4 ? c % 2 : 2 + c / 2) : r * cols + c / 2);
            ids.push_back(row);
        }
        player.Send({{"cmd", "layout"}, {"ids", ids}});
        player.Send({{"cmd", "tap"}, {"row", 0}, {"col", 0}});
        player.Send({{"cmd", "tap"}, {"row", 0}, {"col", 2}});
        ASSERT_EQ(player.State()["game"]["score"], 10);
        player.Send({{"cmd", "step"}, {"frames", 2}});
        EXPECT_GT(player.CheckLinesBelowTopPanel(), 0);
    }
}

}  // namespace
