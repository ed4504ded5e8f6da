// A player in a landscape window: from the home screen to a first link, every tap a
// click at a window pixel that the driver's state gives, and every button on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "engine/core/World.h"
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
            engine::Canvas::WorldToScreen(world, r.center + engine::Vec2{0, r.size.y / 2}).y;
        int checked = 0;
        Json state = State();
        for (auto& [path, b] : state["buttons"].items()) {
            if (path.rfind(panel, 0) != 0) continue;
            ++checked;
            EXPECT_LE(b["y"].get<double>() + b["h"].get<double>(), bannerTop + 0.5) << path;
        }
        EXPECT_GT(checked, 0) << panel;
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
        Json board = player.State()["board"];
        int rows = board["rows"], cols = board["cols"];
        Json ids = Json::array();
        for (int r = 0; r < rows; ++r) {
            Json row = Json::array();
            for (int c = 0; c < cols; ++c) row.push_back((r * cols + c) / 2);
            ids.push_back(row);
        }
        player.Send({{"cmd", "layout"}, {"ids", ids}});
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

}  // namespace
