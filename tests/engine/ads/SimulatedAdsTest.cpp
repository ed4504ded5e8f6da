// The simulated advert networks without a world: time is moved on by hand,
// and events wait for DeliverEvents, as they wait for the frame loop in the game.
#include <gtest/gtest.h>

#include "engine/ads/AdsService.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/core/World.h"

namespace {

using engine::AdEnd;
using engine::ShowResult;

// Writes down every event of one advert, in order.
struct EventLog {
    // One string per event, with the message or reward after a colon, so a whole sequence compares
    // in one check.
    std::vector<std::string> seen;
    // Replaces the six handlers with lambdas holding this log's address, so the log must stay in
    // place and outlive any delivery to it. The amount is cut to a whole number: 10 of type coins
    // becomes "reward:10 coins".
    void Listen(engine::AdEvents& e) {
        e.loaded = [this] { seen.push_back("loaded"); };
        e.failedToLoad = [this](const std::string& m) { seen.push_back("failedToLoad:" + m); };
        e.opening = [this] { seen.push_back("opening"); };
        e.closed = [this] { seen.push_back("closed"); };
        e.failedToShow = [this](const std::string& m) { seen.push_back("failedToShow:" + m); };
        e.earnedReward = [this](const engine::AdReward& r) {
            seen.push_back("reward:" + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        };
    }
};

// Each test gets its own networks and log; no world is attached, so time stands still until a test
// calls Pass or Advance.
class SimulatedAdsTest : public ::testing::Test {
protected:
    // Moves time on and lets the frame loop deliver what is due.
    void Pass(double seconds) {
        // The order matters: the clock moves first, so that Update works with the new time, and
        // delivery comes last, so that what has just come due goes out in the same call. Pass(0)
        // moves no time and hands out what is already waiting.
        ads_->Advance(seconds);
        ads_->Update();
        ads_->DeliverEvents();
    }
    std::shared_ptr<engine::SimulatedAds> ads_ = engine::SimulatedAds::Create();
    EventLog log_;
};

TEST_F(SimulatedAdsTest, ALoadFillsOnceItsDelayHasPassed) {
    ads_->settings.loadSeconds = 1.5;
    auto interstitial = ads_->CreateInterstitial("unit");
    log_.Listen(interstitial->Events());
    interstitial->LoadAd({});
    // 1.4 s is short of the 1.5 s delay; the next 0.1 s reaches it.
    Pass(1.4);
    EXPECT_TRUE(log_.seen.empty());
    EXPECT_FALSE(interstitial->IsLoaded());
    Pass(0.1);
    EXPECT_EQ(log_.seen, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(interstitial->IsLoaded());
}

TEST_F(SimulatedAdsTest, ALoadFailsWithTheMessageOfTheSettingsAtTheRequest) {
    ads_->settings.mobileFill = false;
    auto rewarded = ads_->CreateRewardedAd("unit");
    log_.Listen(rewarded->Events());
    rewarded->LoadAd({});
    ads_->settings.mobileFill = true;  // too late for the load under way
    Pass(1);
    EXPECT_EQ(log_.seen, std::vector<std::string>{"failedToLoad:No fill"});
    EXPECT_FALSE(rewarded->IsLoaded());
}

TEST_F(SimulatedAdsTest, EventsWaitForTheFrameLoop) {
    auto interstitial = ads_->CreateInterstitial("unit");
    log_.Listen(interstitial->Events());
    interstitial->LoadAd({});
    // The default delay is over after this second, so the event is due and is held back by the
    // missing delivery alone.
    ads_->Advance(1);
    ads_->Update();
    EXPECT_TRUE(log_.seen.empty()) << "nothing is delivered before DeliverEvents";
    ads_->DeliverEvents();
    EXPECT_EQ(log_.seen.size(), 1u);
}

TEST_F(SimulatedAdsTest, ADestroyedAdvertSaysNothingMoreButADroppedOneDoes) {
    auto banner = ads_->CreateBanner("b", engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    EventLog bannerLog;
    bannerLog.Listen(banner->Events());
    banner->LoadAd({});
    // Destroyed before its load is due, so the load's event must not reach the log.
    banner->Destroy();
    auto rewarded = ads_->CreateRewardedAd("r");
    log_.Listen(rewarded->Events());
    rewarded->LoadAd({});
    // Only the handle goes: the load under way still finishes and calls the handlers set through
    // it.
    rewarded.reset();  // dropped, as a rewarded advert is when replaced
    Pass(1);
    EXPECT_TRUE(bannerLog.seen.empty());
    EXPECT_EQ(log_.seen, std::vector<std::string>{"loaded"});
}

TEST_F(SimulatedAdsTest, ARewardedAdvertEndsInTheEventsOfItsEnding) {
    struct Case {
        AdEnd how;
        std::vector<std::string> events;
    };
    // Only a finished advert pays the reward, and it comes before the closing. A failed one
    // reports failedToShow in place of closed, though it has already opened.
    const Case cases[] = {
        {AdEnd::Finished, {"opening", "reward:10 coins", "closed"}},
        {AdEnd::Skipped, {"opening", "closed"}},
        {AdEnd::Closed, {"opening", "closed"}},
        {AdEnd::Failed, {"opening", "failedToShow:The advert could not be played"}},
    };
    for (const Case& c : cases) {
        EventLog events;
        auto rewarded = ads_->CreateRewardedAd("r");
        events.Listen(rewarded->Events());
        rewarded->LoadAd({});
        Pass(1);
        // Drops the "loaded" entry, so the comparison starts at "opening".
        events.seen.clear();
        rewarded->Show();
        ASSERT_TRUE(ads_->Showing().has_value());
        EXPECT_EQ(ads_->Showing()->kind, engine::AdKind::Rewarded);
        EXPECT_FALSE(rewarded->IsLoaded()) << "an advert is shown once";
        EXPECT_TRUE(ads_->End(c.how));
        Pass(0);
        EXPECT_EQ(events.seen, c.events) << static_cast<int>(c.how);
        EXPECT_FALSE(ads_->Showing().has_value());
    }
    EXPECT_FALSE(ads_->End(AdEnd::Finished)) << "nothing left on screen";
}

TEST_F(SimulatedAdsTest, AnInterstitialOnlyClosesAndNeedsALoadToShow) {
    auto interstitial = ads_->CreateInterstitial("i");
    log_.Listen(interstitial->Events());
    // Without a load this is ignored and sends no event: the log below starts with "loaded".
    interstitial->Show();
    EXPECT_FALSE(ads_->Showing().has_value()) << "not loaded yet";
    interstitial->LoadAd({});
    Pass(1);
    interstitial->Show();
    // Even ended as Finished, an interstitial gives no reward event, just closed.
    ads_->End(AdEnd::Finished);
    Pass(0);
    EXPECT_EQ(log_.seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(SimulatedAdsTest, AVideoReportsHowItEnded) {
    struct Case {
        AdEnd how;
        ShowResult result;
    };
    // Two endings share a result: closing early counts as Skipped for a video.
    const Case cases[] = {{AdEnd::Finished, ShowResult::Finished},
                          {AdEnd::Skipped, ShowResult::Skipped},
                          {AdEnd::Closed, ShowResult::Skipped},
                          {AdEnd::Failed, ShowResult::Failed}};
    for (const Case& c : cases) {
        std::vector<ShowResult> results;
        ads_->Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
        ASSERT_TRUE(ads_->Showing().has_value());
        EXPECT_EQ(ads_->Showing()->id, "rewardedVideo");
        ads_->End(c.how);
        EXPECT_TRUE(results.empty()) << "the result waits for the frame loop";
        Pass(0);
        EXPECT_EQ(results, std::vector<ShowResult>{c.result});
    }
}

TEST_F(SimulatedAdsTest, PlacementsAreReadyByTheSettingsAndAnUnreadyOneFails) {
    EXPECT_TRUE(ads_->IsReady("interstitialVideo"));
    EXPECT_TRUE(ads_->IsReady());
    // The setting covers a named placement and the call without one alike.
    ads_->settings.videoReady = false;
    EXPECT_FALSE(ads_->IsReady("rewardedVideo"));
    EXPECT_FALSE(ads_->IsReady());
    std::vector<ShowResult> results;
    // An unready placement puts nothing on screen, yet its callback still runs, with Failed, at
    // the next delivery.
    ads_->Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    Pass(0);
    EXPECT_FALSE(ads_->Showing().has_value());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(SimulatedAdsTest, TheCountdownEndsAnAdvertUnlessAScriptDecides) {
    ads_->settings.advertSeconds = 5;
    std::vector<ShowResult> results;
    ads_->Show("v", [&](ShowResult r) { results.push_back(r); });
    // 5 minus 4.9 leaves 0.1, compared with a tolerance because the subtraction isn't exact in
    // binary.
    Pass(4.9);
    EXPECT_NEAR(ads_->Showing()->secondsLeft, 0.1, 1e-9);
    Pass(0.1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished}) << "watched to the end";

    ads_->settings.driverDecides = true;
    ads_->Show("v", [&](ShowResult r) { results.push_back(r); });
    // Sixty seconds run far past the five: the time left stops at 0 instead of going negative, and
    // results still holds just the first advert's entry.
    Pass(60);
    ASSERT_TRUE(ads_->Showing().has_value()) << "the script ends it";
    EXPECT_EQ(ads_->Showing()->secondsLeft, 0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SimulatedAdsTest, TheBannerShowsOnlyOnceLoadedAndShown) {
    EXPECT_EQ(ads_->Banner(), engine::BannerState::None);
    auto banner = ads_->CreateBanner("b", engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    banner->LoadAd({});
    // The wish to show is remembered: the banner turns Shown when the load ends, with no second
    // call.
    banner->Show();
    EXPECT_EQ(ads_->Banner(), engine::BannerState::Hidden) << "still loading";
    Pass(1);
    EXPECT_EQ(ads_->Banner(), engine::BannerState::Shown);
    // Hide keeps the banner, so the state is Hidden; None needs Destroy.
    banner->Hide();
    EXPECT_EQ(ads_->Banner(), engine::BannerState::Hidden);
    banner->Destroy();
    EXPECT_EQ(ads_->Banner(), engine::BannerState::None);
}

TEST_F(SimulatedAdsTest, EveryRequestIsRecordedOnce) {
    ads_->Initialize("app");
    auto banner = ads_->CreateBanner("b", engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    banner->LoadAd({});
    banner->Show();
    ads_->Show();
    using R = engine::AdRequestRecord;
    // Taking the requests also empties the list, while the initialization count is kept apart from
    // it. The banner's show is on record although its load hasn't finished.
    EXPECT_EQ(ads_->TakeRequests(), (std::vector<R>{{"initialize", "app"},
                                                    {"load banner", "b"},
                                                    {"show banner", "b"},
                                                    {"show video", ""}}));
    EXPECT_TRUE(ads_->TakeRequests().empty());
    EXPECT_EQ(ads_->Initializations(), 1);
}

TEST(SimulatedAdsLifetime, AWorldsNetworksServeItAndHandlesOutliveTheirNetwork) {
    auto ads = engine::SimulatedAds::Create();
    auto world = std::make_unique<engine::World>();
    ads->ServeIn(*world);
    EXPECT_EQ(&engine::MobileAdsOf(*world), ads.get());
    EXPECT_EQ(&engine::VideoAdsOf(*world), ads.get());
    auto banner = ads->CreateBanner("b", engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    auto rewarded = ads->CreateRewardedAd("r");
    // World and network go first; the handles must still accept the calls below, and no load
    // completes, so the advert stays unloaded.
    world.reset();
    ads.reset();
    banner->LoadAd({});
    banner->Show();
    banner->Destroy();
    rewarded->LoadAd({});
    rewarded->Show();
    EXPECT_FALSE(rewarded->IsLoaded());
}

TEST(AdEventQueue, EventsPostedWhileDeliveringWaitForTheNextDelivery) {
    engine::AdEventQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        // The queue holds 1 and 2; running 1 adds 3 behind them, but the first delivery ends after
        // 2. An event that posts itself again therefore can't trap DeliverAll in a loop.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    queue.DeliverAll();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(queue.Empty());
    queue.DeliverAll();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
