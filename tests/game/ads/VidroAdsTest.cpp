// Rewarded-video payouts: what each reward component pays, into the game
// controller and the store, and how the payout reaches it.
#include <gtest/gtest.h>

#include "game/ads/PlexaController.h"
#include "game/ads/VidroAds.h"
#include "game/control/GameManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/GUI_UI.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

// Most tests here start from AddGame, which sets the game's fields directly instead of starting a
// board. Tests that play a real video also need AddAdController, since an offer reaches the
// networks through it.
class VidroAdsTest : public testing::GameTest {
protected:
    // The play screen's controllers, a game of "Classic Easy" in progress with its clock stopped.
    GameManager* AddGame() {
        auto o = Make("Managers");
        auto* sound = o->AddComponent<SoundManager>();
        sound->soundClick = {"soundClick"};
        gm_ = o->AddComponent<GameManager>();
        Add(std::move(o));
        gm_->GameMode = "Classic Easy";
        gm_->State = GameState::Playing;
        gm_->Timer = 60;
        return gm_;
    }
    VidroAds* AddOffer(const std::string& name, bool active = true) {
        auto o = Make(name);
        // The object is made inactive before the world receives it, so a hidden offer does not
        // start until something activates it.
        o->SetActive(active);
        auto* offer = o->AddComponent<VidroAds>();
        offer->soundReward = {"reward"};
        Add(std::move(o));
        return offer;
    }
    void AddAdController() {
        auto o = Make("PlexaController");
        o->AddComponent<PlexaController>();
        Add(std::move(o));
        // The rewarded advert requested at the controller's start is loaded by now, so a test can
        // show it straight away.
        Step(1.1);
    }
    int Stored(const std::string& suffix) { return Store().GetInt("Classic Easy" + suffix, -1); }

    GameManager* gm_ = nullptr;
};

TEST_F(VidroAdsTest, APayoutIsChosenByTheObjectsNameAndTheLastButtonsName) {
    enum Pays { Swaps, Hints, Time, Nothing };
    struct Case {
        const char* object;
        const char* button;
        Pays pays;
    };
    // The mixed rows settle which name wins. Swaps come first, whether from the object or the
    // button, then hints, and time is paid only when neither applies: "AddTime" with
    // "HintsAddButton" pays a hint. Names are matched with their case, so the lower-case pair pays
    // nothing.
    const Case cases[] = {
        {"WatchVideoSwap", "", Swaps},
        {"Offer", "SwapAddButton", Swaps},
        {"WatchVideoHints", "", Hints},
        {"Offer", "HintsAddButton", Hints},
        {"AddTime", "", Time},
        {"AddTime", "SwapAddButton", Swaps},
        {"WatchVideoSwap", "HintsAddButton", Swaps},
        {"AddTime", "HintsAddButton", Hints},
        {"Offer", "", Nothing},
        {"watchvideoswap", "swapaddbutton", Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " / " + c.button);
        NewWorld();
        Store().DeleteAll();
        AddGame();
        // Starting at 75 against a limit of 60 shows that bought time replaces both values, giving
        // a limit of 201 and a clock at 0. Adding to the old limit would give another result.
        gm_->time = 75;  // well past the limit
        VidroAds* offer = AddOffer(c.object);
        // With no ad controller in this world the call only stores the button's name. The payout
        // is then triggered directly, which keeps the choice of reward apart from the showing of
        // adverts.
        offer->ShowRewardVideo(c.button);
        Audio().TakePlayed();
        offer->FinishVideoADS();

        EXPECT_EQ(gm_->SwapLeft, c.pays == Swaps ? 1 : 0);
        EXPECT_EQ(gm_->HintLeft, c.pays == Hints ? 1 : 0);
        EXPECT_EQ(Stored("SWAP"), c.pays == Swaps ? 1 : -1);
        EXPECT_EQ(Stored("HINT"), c.pays == Hints ? 1 : -1);
        EXPECT_FLOAT_EQ(gm_->Timer, c.pays == Time ? 201 : 60);
        EXPECT_FLOAT_EQ(gm_->time, c.pays == Time ? 0 : 75);
        bool paid = c.pays != Nothing;
        EXPECT_EQ(Stored("isWatchVideoAds"), paid ? 1 : -1);
        EXPECT_EQ(gm_->isPlaying, paid);
        EXPECT_EQ(Played(), paid ? std::vector<std::string>{"reward"} : std::vector<std::string>{});
    }
}

TEST_F(VidroAdsTest, BoughtTimeIsExactly201sAndTheNextOverrunEndsTheGame) {
    AddGame();
    auto hud = Make("HUD");
    auto* gui = hud->AddComponent<GUI_UI>();
    VidroAds* offer = AddOffer("AddTime", false);
    // The offer is its own panel, and the display gets the same object. The display can thus open
    // it when time runs out, and the payout can close it.
    offer->AddTimeMenu = offer->GetObject();
    gui->AddTimeMenu = offer->GetObject();
    Add(std::move(hud));
    AddAdController();
    gm_->isPlaying = true;
    // The clock is set after AddAdController has stepped 1.1 s, so those seconds do not count
    // towards the limit.
    gm_->time = 0.01f;

    // The clock reaches 60.46, which is 0.46 s over and still inside the half second allowed. The
    // next step takes it to about 60.56 and the offer opens.
    Step(60.45);
    EXPECT_FALSE(offer->GetObject()->ActiveSelf()) << "0.5 s over still counts as time left";
    Step(0.1);
    ASSERT_TRUE(offer->GetObject()->ActiveSelf()) << "the offer comes once the limit has passed";
    Step(4);  // the player hesitates; the clock runs on
    EXPECT_EQ(VidroAds::instance, offer);
    offer->ShowRewardVideo("AddTime");
    Ads().End(engine::AdEnd::Finished);
    Frame();
    EXPECT_FLOAT_EQ(gm_->Timer, 201);
    // The seconds of overrun and hesitation are wiped out, not taken from the bought time. The
    // small margin allows for the frame on which the payout arrives.
    EXPECT_LT(gm_->time, 0.05f);
    EXPECT_TRUE(gui->buyTimed);
    EXPECT_FALSE(offer->GetObject()->ActiveSelf());
    EXPECT_EQ(Stored("isWatchVideoAds"), 1);

    // From nearly 0 the clock comes to about 201.3, still under 201.5. The further 0.4 s passes
    // that mark, and as time was already bought the game ends.
    Step(201.3);
    EXPECT_EQ(gm_->State, GameState::Playing);
    Step(0.4);
    EXPECT_EQ(gm_->State, GameState::GameOver) << "no second offer on this board";
    EXPECT_FALSE(offer->GetObject()->ActiveSelf());
}

TEST_F(VidroAdsTest, TheOfferWhoseButtonStartedTheVideoPays) {
    AddGame();
    VidroAds* swaps = AddOffer("WatchVideoSwap");
    // The frame between the two offers lets the swap offer start first, so the hint offer is the
    // last to set the shared instance. Paying whatever that instance points to would give a hint
    // instead of a swap.
    Frame();
    VidroAds* hints = AddOffer("WatchVideoHints");
    Frame();
    AddAdController();
    EXPECT_EQ(VidroAds::instance, hints);
    swaps->ShowRewardVideo("SwapAddButton");
    ASSERT_TRUE(Ads().Showing().has_value());
    Ads().End(engine::AdEnd::Finished);
    Frame();
    EXPECT_EQ(gm_->SwapLeft, 1)
        << "the swap offer's button started the video, though the hint offer started last";
    EXPECT_EQ(gm_->HintLeft, 0);

    // The wait lets the rewarded advert load again after the first video, so the second button has
    // something to show.
    Step(3);
    hints->ShowRewardVideo("HintsAddButton");
    Ads().End(engine::AdEnd::Skipped);
    Frame();
    EXPECT_EQ(gm_->HintLeft, 0) << "a skipped video pays nothing";
}

TEST_F(VidroAdsTest, WithoutAnAdControllerAWatchButtonOnlyRemembersItsName) {
    AddGame();
    VidroAds* offer = AddOffer("WatchVideoSwap");
    offer->ShowRewardVideo("SwapAddButton");
    Step(1);
    EXPECT_EQ(offer->NameButton(), "SwapAddButton");
    EXPECT_FALSE(Ads().Showing().has_value());
    EXPECT_EQ(gm_->SwapLeft, 0);
}

TEST_F(VidroAdsTest, RefusingExtraTimeEndsTheGameAndAMissingPanelIsReported) {
    // The game ends whether or not the panel is set. Without it there is nothing to close, so the
    // object stays active and one error naming the "AddTime" panel is logged.
    for (bool panelSet : {true, false}) {
        NewWorld();
        AddGame();
        VidroAds* offer = AddOffer("AddTime");
        if (panelSet) offer->AddTimeMenu = offer->GetObject();
        engine::LogCapture log;
        offer->NoAddTimeButton();
        EXPECT_EQ(gm_->State, GameState::GameOver);
        EXPECT_EQ(offer->GetObject()->ActiveSelf(), !panelSet);
        EXPECT_EQ(log.Errors().size(), panelSet ? 0u : 1u);
        if (!panelSet) {
            EXPECT_NE(log.Errors()[0].find("AddTime"), std::string::npos);
        }
    }
}

TEST_F(VidroAdsTest, LeavingAnOfferLetsTheClockRunAgain) {
    AddGame();
    // AddGame leaves the clock stopped, so it is closing the offer that sets it running.
    AddOffer("WatchVideoSwap")->CloseMenuAds();
    EXPECT_TRUE(gm_->isPlaying);
}

}  // namespace
}  // namespace onet
