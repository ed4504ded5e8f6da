// The pause is no free look at the board: while paused nothing of it shows, however it is
// paused, and it shows again on resuming.
#include <gtest/gtest.h>

#include "tests/fixtures/ScreenPixels.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::Json;
using testing::ScreenPixels;
using testing::TestGame;

// Every tile gets another picture: the board looks different, nothing else changes.
void Rearrange(TestGame& g) {
    std::vector<std::vector<int>> ids(g.Board().Rows(), std::vector<int>(g.Board().Columns(), -1));
    for (OnetItem* tile : g.Board().onetItems) {
        int r, c;
        g.Board().NearestCell(tile->Centre(), r, c);
        ids[r][c] = tile->ID + 1;
    }
    g.Do({{"cmd", "layout"}, {"ids", ids}});
}

TEST(PausedBoard, ShowsNothingOfTheBoardByButtonOrKey) {
    TestGame g(390, 844);
    ASSERT_TRUE(g.StartSession());
    g.Do({{"cmd", "ads"}, {"mobile_fill", false}, {"video_ready", false}});
    // A board larger than the pause card: rows above and below it.
    g.LoadMode("ClassicMedium");
    g.Step(6);
    g.Do({{"cmd", "press"}, {"object", "PlayButton"}});
    g.Step(0.5);
    const Json pauses[] = {{{"cmd", "press"}, {"object", "PauseButton"}},
                           {{"cmd", "key"}, {"key", "P"}},
                           {{"cmd", "key"}, {"key", "Escape"}}};
    for (const Json& pause : pauses) {
        auto resume = [&] {
            g.Do({{"cmd", "press"}, {"object", "ResumeButton"}});
            g.Frame();
            ASSERT_EQ(g.Game().State, GameState::Playing);
        };
        auto paused = [&] {
            g.Do(pause);
            g.Frame();
            EXPECT_TRUE(g.Shown("Canvas/Panels/Pause")) << pause.dump();
            return ScreenPixels(g.Session());
        };
        paused();
        resume();
        const auto before = paused();
        resume();
        const auto playing = ScreenPixels(g.Session());
        EXPECT_NE(playing, before) << "resumed, the board is back";
        Rearrange(g);
        g.Frame();
        EXPECT_NE(ScreenPixels(g.Session()), playing) << "the board looks different now";
        EXPECT_EQ(paused(), before) << "but not while paused: " << pause.dump();
        resume();
    }
}

}  // namespace
}  // namespace onet
