// The star bar's marks stand where the bar, as drawn, earns the second and the third star.
#include <gtest/gtest.h>

#include "engine/ui/Widget.h"
#include "game/ui/UI_StarsManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::TestGame;

TEST(StarMarks, StandWhereTheFillEarnsTheirStar) {
    for (auto [w, h] : {std::pair{390, 844}, std::pair{1920, 1080}}) {
        TestGame g(w, h);
        ASSERT_TRUE(g.StartSession());
        g.Frames(2);
        const std::string bar = "Canvas/HUD/PopUp/StarBar/";
        auto* stars = g.Get<UI_StarsManager>(bar);
        ASSERT_TRUE(stars && stars->StarBar);
        for (auto [mark, earned] : {std::pair{"TwoStarMark", 2}, std::pair{"ThreeStarMark", 3}}) {
            // The least fill that earns the star, as CheckStar counts it.
            float fill = 0;
            for (int step = 0; step <= 1000; ++step) {
                stars->percent = step / 1000.0f;
                stars->CheckStar();
                if (stars->numberStar() >= earned) {
                    fill = stars->percent;
                    break;
                }
            }
            ASSERT_GT(fill, 0) << mark;
            engine::Vec3 scale = stars->StarBar->LocalScale();
            scale.x = fill;
            stars->StarBar->SetLocalScale(scale);
            const engine::WorldRect drawn = engine::WorldRectOf(*g.Find(bar + "Track/Fill/Bar"));
            const engine::WorldRect at = engine::WorldRectOf(*g.Find(bar + "Track/" + mark));
            EXPECT_NEAR(drawn.center.x + drawn.size.x / 2, at.center.x, 0.02f)
                << mark << " at " << w << "x" << h;
        }
    }
}

}  // namespace
}  // namespace onet
