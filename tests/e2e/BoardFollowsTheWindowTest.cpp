// A board in play while the window changes size, seen through the script driver as a
// player sees it: in window pixels. Whatever the way there and back, the board fits each
// new screen and ends where it started; a tile falling meanwhile lands in its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::Json;
using testing::TestGame;

struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// The rectangle around every tile's button, and the top of the bottom bar's buttons.
Box TileBlock(const Json& state) {
    Box b;
    for (auto& [path, r] : state["buttons"].items()) {
        if (path.find("/Tile") == std::string::npos) continue;
        double x = r["x"], y = r["y"], w = r["w"], h = r["h"];
        b.left = std::min(b.left, x), b.top = std::min(b.top, y);
        b.right = std::max(b.right, x + w), b.bottom = std::max(b.bottom, y + h);
    }
    return b;
}
double BottomBarTop(const Json& state) {
    double top = 1e9;
    for (auto& [path, r] : state["buttons"].items())
        if (path.find("/BottomBar/") != std::string::npos)
            top = std::min(top, r["y"].get<double>());
    return top;
}

void Resize(TestGame& game, int w, int h) {
    game.Do({{"cmd", "resize"}, {"width", w}, {"height", h}});
    game.Do({{"cmd", "step"}, {"seconds", 0.1}});
}

// Every tile's centre and size on screen, tile by tile, within half a pixel.
void ExpectSameTiles(const Json& now, const Json& was) {
    const Json &tiles = now["board"]["tiles"], &before = was["board"]["tiles"];
    ASSERT_EQ(tiles.size(), before.size());
    for (size_t k = 0; k < tiles.size(); ++k) {
        EXPECT_NEAR(tiles[k]["screen"][0].get<double>(), before[k]["screen"][0].get<double>(), 0.5)
            << tiles[k].dump();
        EXPECT_NEAR(tiles[k]["screen"][1].get<double>(), before[k]["screen"][1].get<double>(), 0.5)
            << tiles[k].dump();
    }
    EXPECT_NEAR(now["board"]["pitch"].get<double>(), was["board"]["pitch"].get<double>(), 1e-4);
}

TEST(BoardFollowsTheWindow, FitsEachNewShapeAndComesBackToItsOwnSize) {
    struct Journey {
        const char* name;
        std::vector<std::pair<int, int>> sizes;  // then back to 1080 x 1920
    } journeys[] = {
        {"landscape and back", {{1920, 1080}}},
        {"shorter only", {{1080, 1440}}},
        {"wider only", {{1300, 1920}}},
        {"shorter, then narrower too", {{1080, 1600}, {900, 1600}}},
    };
    for (const Journey& j : journeys) {
        SCOPED_TRACE(j.name);
        TestGame game(1080, 1920);
        ASSERT_TRUE(game.StartPractice());
        game.Do({{"cmd", "step"}, {"seconds", 3.5}});  // every tile has shown up
        game.Do({{"cmd", "press"}, {"object", "PlayButton"}});
        game.Do({{"cmd", "step"}, {"seconds", 0.5}});
        const Json start = game.Do({{"cmd", "state"}});
        for (auto [w, h] : j.sizes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            Json answer = game.Do({{"cmd", "resize"}, {"width", w}, {"height", h}});
            game.Do({{"cmd", "step"}, {"seconds", 0.1}});
            Json state = game.Do({{"cmd", "state"}});
            const Json& area = answer["playArea"];
            const Box block = TileBlock(state);
            EXPECT_GE(block.left, area[0].get<double>() - 0.5);
            EXPECT_LE(block.right, area[0].get<double>() + area[2].get<double>() + 0.5);
            EXPECT_GE(block.top, area[1].get<double>() - 0.5);
            EXPECT_LT(block.bottom, BottomBarTop(state)) << "the board clears the bottom bar";
        }
        Resize(game, 1080, 1920);
        ExpectSameTiles(game.Do({{"cmd", "state"}}), start);
    }
}

// Two tiles at the foot of the first two columns link and the columns above them fall; the
// player pauses with a tile still gliding into the bottom cell, and turns the phone at once.
// The pause stops the board aiming its tiles, but the glide ends in that cell as it is on
// the turned screen: the board looks as when the phone is turned once the glide is over.
TEST(BoardFollowsTheWindow, ATileGlidingThroughAResizeLandsInItsCell) {
    auto play = [](bool turnMidGlide) {
        TestGame game(1080, 1920);
        EXPECT_TRUE(game.StartPractice(Json{{"_ArcadeGravityDirection", "Down"}}));
        game.Do({{"cmd", "step"}, {"seconds", 1.2}});
        Json ids = Json::array();
        for (int r = 0; r < 10; ++r) {
            Json row = Json::array();
            for (int c = 0; c < 6; ++c) row.push_back(r == 9 && c < 2 ? 0 : 1 + (r * 6 + c) / 2);
            ids.push_back(row);
        }
        game.Do({{"cmd", "layout"}, {"ids", ids}});
        game.Do({{"cmd", "step"}, {"seconds", 2.3}});
        game.Do({{"cmd", "press"}, {"object", "PlayButton"}});
        game.Do({{"cmd", "step"}, {"seconds", 0.2}});
        game.Do({{"cmd", "tap"}, {"row", 9}, {"col", 0}});
        game.Do({{"cmd", "tap"}, {"row", 9}, {"col", 1}});
        game.Do({{"cmd", "step"}, {"frames", 3}});
        game.Do({{"cmd", "press"}, {"object", "PauseButton"}});
        if (!turnMidGlide) game.Do({{"cmd", "step"}, {"seconds", 1}});
        Resize(game, 1920, 1080);
        game.Do({{"cmd", "step"}, {"seconds", 1}});
        return game.Do({{"cmd", "state"}});
    };
    const Json midGlide = play(true), afterGlide = play(false);
    ASSERT_EQ(midGlide["game"]["score"], 10) << "the pair linked";
    ASSERT_EQ(midGlide["game"]["state"], "Pause");
    ExpectSameTiles(midGlide, afterGlide);
}

}  // namespace
}  // namespace onet
