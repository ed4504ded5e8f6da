// The pause panel's video buttons: straight to the video network, paid by the
// button's own name.
#include <gtest/gtest.h>

#include "game/ads/VidroAdsPause.h"
#include "game/control/GameManager.h"
#include "game/sound/SoundManager.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using engine::AdEnd;

// The fixture sets up a game controller without an ad controller, so the buttons under test must
// reach the video network by themselves. The game mode is part of each store key: "Arcade
// Explosion" and "SWAP" make "Arcade ExplosionSWAP".
class VidroAdsPauseTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto o = Make("Managers");
        o->AddComponent<SoundManager>();
        gm_ = o->AddComponent<GameManager>();
        Add(std::move(o));
        gm_->GameMode = "Arcade Explosion";
    }
    VidroAdsPause* AddButton(const std::string& name) {
        auto o = Make(name);
        auto* button = o->AddComponent<VidroAdsPause>();
        button->soundReward = {"reward"};
        Add(std::move(o));
        return button;
    }
    GameManager* gm_ = nullptr;
};

TEST_F(VidroAdsPauseTest, AFinishedVideoPaysByTheButtonsOwnName) {
    struct Case {
        const char* name;
        AdEnd how;
        int swaps, hints;
    };
    // A payout needs both a finished video and one of the two known names. Skipped, failed and
    // closed videos pay nothing, and neither does a finished one started by "WatchVideoSwap", a
    // name this button does not know.
    const Case cases[] = {
        {"SwapAddButton", AdEnd::Finished, 1, 0}, {"HintsAddButton", AdEnd::Finished, 0, 1},
        {"SwapAddButton", AdEnd::Skipped, 0, 0},  {"HintsAddButton", AdEnd::Failed, 0, 0},
        {"SwapAddButton", AdEnd::Closed, 0, 0},   {"WatchVideoSwap", AdEnd::Finished, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.how)));
        // All cases share one world, so counters, clock and store are reset by hand. Buttons from
        // earlier cases stay in it, yet only the one pressed may pay.
        gm_->SwapLeft = 0, gm_->HintLeft = 0, gm_->isPlaying = false;
        Store().DeleteAll();
        VidroAdsPause* button = AddButton(c.name);
        button->ShowRewardVideo();
        ASSERT_TRUE(Ads().Showing().has_value());
        EXPECT_EQ(Ads().Showing()->id, "rewardedVideo");
        Ads().End(c.how);
        // Sounds played up to this point are thrown away, so Played below holds only what the
        // result itself sets off.
        Audio().TakePlayed();
        Frame();
        bool paid = c.swaps + c.hints > 0;
        EXPECT_EQ(gm_->SwapLeft, c.swaps);
        EXPECT_EQ(gm_->HintLeft, c.hints);
        // The default of -1 tells a key that was never written from one that holds 0, so an unpaid
        // video must not touch the store at all.
        EXPECT_EQ(Store().GetInt("Arcade ExplosionSWAP", -1), c.swaps ? 1 : -1);
        EXPECT_EQ(Store().GetInt("Arcade ExplosionHINT", -1), c.hints ? 1 : -1);
        EXPECT_EQ(Store().GetInt("Arcade ExplosionisWatchVideoAds", -1), paid ? 1 : -1);
        EXPECT_EQ(gm_->isPlaying, paid) << "an unpaid video leaves the clock as it was";
        EXPECT_EQ(Played(), paid ? std::vector<std::string>{"reward"} : std::vector<std::string>{});
    }
}

TEST_F(VidroAdsPauseTest, TheAmountsComeFromTheScene) {
    VidroAdsPause* button = AddButton("SwapAddButton");
    // The amount is added to what the player holds: 2 swaps and a reward of 3 make 5, and the new
    // total is what gets stored.
    button->swapReward = 3;
    gm_->SwapLeft = 2;
    button->ShowRewardedAd();
    Ads().End(AdEnd::Finished);
    Frame();
    EXPECT_EQ(gm_->SwapLeft, 5);
    EXPECT_EQ(Store().GetInt("Arcade ExplosionSWAP", -1), 5);
}

TEST_F(VidroAdsPauseTest, NothingShowsWhenThePlacementIsNotReady) {
    Ads().settings.videoReady = false;
    AddButton("SwapAddButton")->ShowRewardedAd();
    AddButton("HintsAddButton")->ShowNormalAd();
    EXPECT_FALSE(Ads().Showing().has_value());
    // The readiness check comes before the request, so an unready placement leaves no trace in the
    // ad log either.
    EXPECT_TRUE(AdRequests().empty());
}

TEST_F(VidroAdsPauseTest, TheDefaultPlacementPaysNothing) {
    // This button's name would earn a swap after a rewarded video, so the zero below shows that
    // the payout depends on the placement as well as on the name.
    AddButton("SwapAddButton")->ShowNormalAd();
    ASSERT_TRUE(Ads().Showing().has_value());
    EXPECT_EQ(Ads().Showing()->id, "");
    Ads().End(AdEnd::Finished);
    Frame();
    EXPECT_EQ(gm_->SwapLeft, 0);
}

TEST_F(VidroAdsPauseTest, AResultArrivingAfterTheButtonIsGonePaysNothing) {
    VidroAdsPause* button = AddButton("SwapAddButton");
    button->ShowRewardedAd();
    World().Destroy(button->GetObject());
    // The frame completes the removal while the video is still on screen. The result then arrives
    // for a button that no longer exists and must be dropped.
    Frame();
    Ads().End(AdEnd::Finished);
    Frame();
    EXPECT_EQ(gm_->SwapLeft, 0);
}

}  // namespace
}  // namespace onet
