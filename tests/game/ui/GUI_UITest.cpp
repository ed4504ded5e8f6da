// The heads-up display on the practice screen: the counters, the clock and its end, the buttons.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/sound/SoundManager.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet::testing {
namespace {

// Opens the practice screen and holds its live display, so a test sets fields on the game manager,
// runs a frame and reads what the display wrote. A fatal assertion in SetUp keeps the test body
// from running with a null hud.
struct HudFixture : ::testing::Test {
    TestGame s;
    GUI_UI* hud = nullptr;
    engine::Object* addTime = nullptr;

    void SetUp() override {
        ASSERT_TRUE(s.StartPractice());
        s.Frames(1);  // the display publishes itself before its first frame
        hud = GUI_UI::instance;
        ASSERT_NE(hud, nullptr);
        // The practice screen has no add-time offer of its own.
        addTime = s.World().AddRoot(std::make_unique<engine::Object>("AddTimeMenu"));
        // Hidden at the start, so a later ActiveSelf() of true means the display opened it. The
        // world owns the object; addTime only points at it.
        addTime->SetActive(false);
        hud->AddTimeMenu = addTime;
    }
    // Play runs, but the clock stands still at `elapsed` so each frame reads the same time.
    void ClockAt(float elapsed, float limit = 60) {
        // The label works from limit minus elapsed. State goes to Playing although isPlaying is
        // false, and the frame at the end lets the display read the new values before the caller
        // checks them.
        s.Game().Timer = limit;
        s.Game().time = elapsed;
        s.Game().isPlaying = false;
        s.Game().State = GameState::Playing;
        s.Frames(1);
    }
    std::string TimerLabel() const { return hud->timer->text; }
    bool Warning() const { return SoundManager::instance->WarningChannel().IsPlaying(); }
};

struct ClockCase {
    const char* name;
    float elapsed;
    const char* label;
    bool warning;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClockCase; without it a failing case would print as raw bytes.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.elapsed << " s of 60";
}

class HudClock : public HudFixture, public ::testing::WithParamInterface<ClockCase> {};

// Whole seconds left are rounded to the nearest, halves to the even one.
TEST_P(HudClock, ShowsWholeSecondsLeft) {
    s.Play();
    // 57.4 leaves 2.6 s, shown as 3 with no warning; 57.6 leaves 2.4 s, shown as 2 with the
    // warning sounding. 58.5 leaves 1.5 s, a half that goes to the even 2, and 60.5 leaves -0.5 s,
    // which goes to 0 and so is not yet a time-out.
    ClockAt(GetParam().elapsed);
    EXPECT_EQ(TimerLabel(), GetParam().label);
    EXPECT_EQ(Warning(), GetParam().warning);
    EXPECT_FALSE(addTime->ActiveSelf());
    EXPECT_EQ(s.Game().State, GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Limit60, HudClock,
    ::testing::Values(ClockCase{"JustOverThreeLeft", 57.4f, "3", false},
                      ClockCase{"JustUnderThreeLeft", 57.6f, "2", true},
                      ClockCase{"HalfASecondOverIsStillTimeLeft", 60.5f, "0", true},
                      ClockCase{"HalfwayRoundsToEven", 58.5f, "2", true},
                      ClockCase{"Start", 0.01f, "60", false}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(HudFixture, TheBarShowsTheShareOfTimeLeft) {
    s.Play();
    // (60 - 15) / 60 gives 0.75. At 75 s the share would be -0.25, and the bar stops at 0 instead
    // of flipping over.
    ClockAt(15, 60);
    EXPECT_FLOAT_EQ(hud->timerBar->LocalScale().x, 0.75f);
    ClockAt(75, 60);
    EXPECT_FLOAT_EQ(hud->timerBar->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(hud->timerBar->LocalScale().y, 1.0f);
}

TEST_F(HudFixture, PastTheLimitItOffersMoreTimeAndKeepsPlaying) {
    s.Play();
    // -0.6 s left rounds to -1, past the 0 that still counted as time at 60.5.
    ClockAt(60.6f);
    EXPECT_TRUE(addTime->ActiveSelf());
    EXPECT_EQ(s.Game().State, GameState::Playing);
    addTime->SetActive(false);
    s.Frames(1);
    EXPECT_TRUE(addTime->ActiveSelf()) << "the offer stays up until it is answered";
}

TEST_F(HudFixture, OnTheTimeChallengeTheFirstTimeOutEndsTheGame) {
    s.Play();
    s.Game().GameMode = "Arcade TimeChallenge";
    ClockAt(60.6f);
    EXPECT_FALSE(addTime->ActiveSelf());
    EXPECT_EQ(s.Game().State, GameState::GameOver);
}

TEST_F(HudFixture, OnceTimeWasBoughtTheNextTimeOutEndsTheGame) {
    s.Play();
    hud->buyTimed = true;
    ClockAt(60.6f);
    EXPECT_FALSE(addTime->ActiveSelf());
    EXPECT_EQ(s.Game().State, GameState::GameOver);
}

TEST_F(HudFixture, BeforePlayTheLabelsFollowButTheClockWaits) {
    s.Game().Score = 45;
    s.Game().HintLeft = 2;
    s.Game().SwapLeft = 4;
    // Without Play() the 10 s already on the clock are ignored: the label keeps its dashes and the
    // bar stays full, while the counters are still copied.
    s.Game().time = 10;
    s.Frames(1);
    EXPECT_EQ(hud->score->text, "45");
    EXPECT_EQ(hud->hint->text, "2");
    EXPECT_EQ(hud->swap->text, "4");
    EXPECT_EQ(TimerLabel(), "---");
    EXPECT_FLOAT_EQ(hud->timerBar->LocalScale().x, 1.0f);
}

TEST_F(HudFixture, WhilePausedTheClockBarAndComboStay) {
    s.Play();
    ClockAt(20, 60);
    s.Game().isPlaying = true;
    s.Game().Pause();
    ASSERT_EQ(s.Game().State, GameState::Pause);
    s.Game().time = 50;
    s.Game().Combo = 3;
    s.Game().BestScore = 99;
    s.Frames(1);
    // The old reading holds: 60 - 20 = 40, and 40 / 60 = 2/3. Had the display read the new time of
    // 50, the label would say 10. The best score does follow.
    EXPECT_EQ(TimerLabel(), "40");
    EXPECT_NEAR(hud->timerBar->LocalScale().x, 2.0f / 3, 1e-6f);
    EXPECT_FALSE(hud->Combo->ActiveSelf());
    EXPECT_EQ(hud->bestScore->text, "99");
}

TEST_F(HudFixture, TheComboShowsFromTwo) {
    s.Play();
    ClockAt(1);
    s.Game().Combo = 1;
    s.Frames(1);
    EXPECT_FALSE(hud->Combo->ActiveSelf());
    s.Game().Combo = 2;
    s.Frames(1);
    EXPECT_TRUE(hud->Combo->ActiveSelf());
}

// Once the level is won the ring goes: it would stand behind the success panel.
TEST_F(HudFixture, TheComboRingGoesWhenTheLevelIsWon) {
    s.Play();
    ClockAt(1);
    s.Game().Combo = 3;
    s.Frames(1);
    ASSERT_TRUE(hud->Combo->ActiveSelf());
    s.Game().Success();
    s.Frames(1);
    EXPECT_FALSE(hud->Combo->ActiveSelf());
    s.Step(3);  // the combo has run out to 0 meanwhile
    EXPECT_FALSE(hud->Combo->ActiveSelf());
}

TEST_F(HudFixture, WithNoHintLeftTheButtonOffersAVideoAndStopsTheClock) {
    s.Play();
    // Ten full rows with equal neighbours, so a missing hint comes from the empty count and not
    // from a board without pairs.
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().HintLeft = 0;
    ASSERT_TRUE(s.Game().isPlaying);
    hud->Hint();
    EXPECT_TRUE(MenuManager::Instance->GUI_VideoAdsHints->ActiveSelf());
    EXPECT_FALSE(s.Game().isPlaying);
    EXPECT_EQ(s.Game().HintLeft, 0);
    EXPECT_EQ(s.Board().hint1.Get(), nullptr);
}

TEST_F(HudFixture, WithNoSwapLeftTheButtonOffersAVideoAndStopsTheClock) {
    s.Play();
    s.Game().SwapLeft = 0;
    hud->Swap();
    EXPECT_TRUE(MenuManager::Instance->GUI_VideoAdsLives->ActiveSelf());
    EXPECT_FALSE(s.Game().isPlaying);
}

TEST_F(HudFixture, WhileTheClockIsStoppedTheButtonsDoNothing) {
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().HintLeft = 2;
    s.Game().SwapLeft = 2;
    s.Game().isPlaying = false;
    OnetItem* picked = s.TileAt(0, 0);
    picked->Pick();
    // Reads off what the pick itself played, so the check for an empty list below sees just what
    // the buttons caused.
    s.Played();
    hud->Hint();
    hud->Swap();
    EXPECT_EQ(s.Game().HintLeft, 2);
    EXPECT_EQ(s.Game().SwapLeft, 2);
    EXPECT_EQ(s.Board().hint1.Get(), nullptr);
    EXPECT_TRUE(s.Played().empty()) << "no reshuffle";
    EXPECT_EQ(s.Board().startItem.Get(), picked);
}

TEST_F(HudFixture, AHintIsSpentAndTheWaitingTileLetGo) {
    s.Play();
    s.Layout(std::vector<std::string>(10, "aabbcc"));
    s.Game().HintLeft = 2;
    OnetItem* picked = s.TileAt(4, 4);
    picked->Pick();
    hud->Hint();
    EXPECT_EQ(s.Game().HintLeft, 1);
    EXPECT_NE(s.Board().hint1.Get(), nullptr);
    EXPECT_EQ(s.Board().startItem.Get(), nullptr);
    EXPECT_FALSE(picked->pickedEffect->ActiveSelf());
}

TEST_F(HudFixture, AHintThatTurnsIntoAFreeReshuffleIsStillSpent) {
    s.Play();
    std::vector<std::string> rows(10, "......");
    // Equal tiles sit diagonally with the other pair filling both corners, so a link would need
    // three turns, one more than the rules allow. With no pair to show, the hint reshuffles the
    // board instead: HintLeft goes from 1 to 0, SwapLeft stays at 1.
    rows[4] = "..ab..";
    rows[5] = "..ba..";
    s.Layout(rows);
    s.Game().HintLeft = 1;
    s.Game().SwapLeft = 1;
    OnetItem* picked = s.TileAt(5, 3);
    picked->Pick();
    hud->Hint();
    EXPECT_EQ(s.Game().HintLeft, 0);
    EXPECT_EQ(s.Game().SwapLeft, 1);
    EXPECT_FALSE(picked->pickedEffect->ActiveSelf());
    EXPECT_TRUE(s.Board().AnyMoveLeft());
}

}  // namespace
}  // namespace onet::testing
