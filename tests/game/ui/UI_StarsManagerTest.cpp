#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/ui/UI_StarsManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

// A board of 10 tiles at 100 points each: the bar's full length is 1000 points.
std::string StarScene(float speed) {
    return R"({"objects": [
      {"name": "Managers", "components": [{"type": "GameManager"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"template": "templates/Board", "name": "Board", "set": {"HandleGameplay": {
          "_ArcadeGravityDirection": "None", "rowItems": 2, "columnItem": 5, "maxTypeOfItems": 5, "sizeOfItem": 100}}},
        {"name": "Stars", "components": [{"type": "UI_StarsManager", "StarBar": "Canvas/Stars/Bar", "hard": 100,
          "speed": )" +
           std::to_string(speed) + R"(}],
         "children": [{"name": "Bar", "scale": [0.5, 0.7], "rect": {"size": [200, 20]}}]}]}]})";
}

class StarRating : public ::testing::Test {
protected:
    explicit StarRating(float speed = 10) {
        EXPECT_EQ(scene_.LoadText(StarScene(speed)), "");
        scene_.Frames(1);
        stars_ = scene_.Get<UI_StarsManager>("Canvas/Stars");
        bar_ = scene_.FindAny("Canvas/Stars/Bar");
    }
    float Fill() const { return bar_->LocalScale().x; }
    GameManager& Game() { return scene_.Game(); }

    testing::TestGame scene_;
    UI_StarsManager* stars_ = nullptr;
    engine::Object* bar_ = nullptr;
};

// With speed × frame ≥ 1 the bar stands on its target every frame, so the thresholds can be
// met exactly.
class StarThresholds : public StarRating {
protected:
    StarThresholds() : StarRating(1000) {}
};

TEST_F(StarRating, TheBarStartsEmptyAndStaysSoBeforePlayStarts) {
    EXPECT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(bar_->LocalScale().y, 0.7f) << "only the horizontal scale is driven";
    // Until play starts the target is the largest int: no score fills it noticeably.
    Game().Score = 1000000;
    scene_.Frames(120);
    EXPECT_LT(Fill(), 0.001f);
    EXPECT_EQ(stars_->numberStar(), 0);
}

TEST_F(StarRating, PlayStartSetsTheTargetFromTheTilesOnTheBoard) {
    engine::LogCapture log;
    stars_->IPlay();
    EXPECT_TRUE(log.Contains("1000"));
}

TEST_F(StarRating, OnlyPointsScoredAfterPlayStartsMoveTheBar) {
    Game().Score = 5000;  // carried in from earlier levels
    stars_->IPlay();
    scene_.Frames(120);
    EXPECT_EQ(Fill(), 0);
    Game().Score = 5500;
    scene_.Frames(120);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
    EXPECT_EQ(stars_->numberStar(), 1);
}

TEST_F(StarRating, StarsFollowTheDrawnBarNotTheScore) {
    stars_->IPlay();
    const int swaps = Game().SwapLeft, hints = Game().HintLeft;
    Game().Score = 1000;  // the whole target at once
    scene_.Frames(1);
    EXPECT_NEAR(Fill(), 1.0f / 6, 1e-5f)
        << "one frame of 1/60 s at speed 10 covers a sixth of the way";
    EXPECT_EQ(stars_->numberStar(), 0);
    float previous = Fill();
    int frames = 1;
    while (!stars_->is3Stars() && frames < 600) {
        scene_.Frames(1);
        ++frames;
        EXPECT_GT(Fill(), previous);
        int expected = Fill() < 0.3f ? 0 : Fill() < 0.65f ? 1 : Fill() < 0.98f ? 2 : 3;
        EXPECT_EQ(stars_->numberStar(), expected) << "bar at " << Fill();
        previous = Fill();
    }
    ASSERT_TRUE(stars_->is3Stars());
    EXPECT_GE(Fill(), 0.98f);
    EXPECT_EQ(stars_->numberStar(), 3);
    EXPECT_EQ(Game().SwapLeft, swaps + 1);
    EXPECT_EQ(Game().HintLeft, hints + 1);

    // Three stars freeze the bar for the rest of the level and pay only once.
    float frozen = Fill();
    Game().Score = 0;
    scene_.Frames(120);
    EXPECT_EQ(Fill(), frozen);
    EXPECT_EQ(stars_->numberStar(), 3);
    EXPECT_EQ(Game().SwapLeft, swaps + 1);
    EXPECT_EQ(Game().HintLeft, hints + 1);
}

TEST_F(StarThresholds, EachStarCountsFromItsMarkOnTheBar) {
    stars_->IPlay();
    const int swaps = Game().SwapLeft, hints = Game().HintLeft;
    struct Step {
        int points;
        int stars;
    };
    // The count is the highest mark the bar stands on; below the first mark it keeps its value.
    const Step steps[] = {{0, 0}, {299, 0}, {300, 1}, {649, 1}, {650, 2}, {100, 2}, {979, 2}};
    for (const Step& s : steps) {
        Game().Score = s.points;
        scene_.Frames(1);
        EXPECT_FLOAT_EQ(Fill(), s.points / 1000.0f);
        EXPECT_EQ(stars_->numberStar(), s.stars) << s.points << " points";
        EXPECT_FALSE(stars_->is3Stars());
    }
    EXPECT_EQ(Game().SwapLeft, swaps) << "no reward below 0.98";
    EXPECT_EQ(Game().HintLeft, hints);

    Game().Score = 980;
    scene_.Frames(1);
    EXPECT_EQ(stars_->numberStar(), 3);
    EXPECT_TRUE(stars_->is3Stars());
    EXPECT_EQ(Game().SwapLeft, swaps + 1);
    EXPECT_EQ(Game().HintLeft, hints + 1);
    Game().Score = 1000;
    scene_.Frames(30);
    EXPECT_FLOAT_EQ(Fill(), 0.98f) << "the bar stops moving";
    EXPECT_EQ(Game().SwapLeft, swaps + 1);
}

TEST_F(StarThresholds, TheRewardIsTheScenesSetting) {
    stars_->swapRewardIf3Stars = 2;
    stars_->hintsRewardIf3Stars = 0;
    stars_->IPlay();
    Game().SwapLeft = 1;
    Game().HintLeft = 4;
    Game().Score = 1000;
    scene_.Frames(3);
    EXPECT_EQ(Game().SwapLeft, 3);
    EXPECT_EQ(Game().HintLeft, 4);
}

// Seconds left on the clock count into the bar only once the board is cleared: a steady player
// who kept half the clock is told apart from one who barely made it.
TEST_F(StarThresholds, SecondsLeftOnTheClockCountOnceTheBoardIsCleared) {
    struct Case {
        int pointsPerSecondLeft;
        float secondsLeft;
        int stars;
    };
    // 500 points of links are one star; each case adds its clock's points on the win. The last
    // reaches three stars, which freezes the bar.
    const Case cases[] = {{0, 60, 1}, {10, 0, 1}, {10, 10, 1}, {10, 20, 2}, {10, 48, 3}};
    for (const Case& c : cases) {
        stars_->pointsPerSecondLeft = c.pointsPerSecondLeft;
        Game().Score = 0;
        stars_->IPlay();
        Game().Timer = 100;
        Game().time = 100 - c.secondsLeft;
        Game().Score = 500;
        scene_.Frames(1);
        EXPECT_EQ(stars_->numberStar(), 1) << "the clock counts for nothing before the win";
        stars_->ISuccess();
        scene_.Frames(1);
        EXPECT_EQ(stars_->numberStar(), c.stars)
            << c.pointsPerSecondLeft << " points a second, " << c.secondsLeft << " s left";
    }
}

}  // namespace
}  // namespace onet
