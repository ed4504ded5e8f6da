// The ad controller against the simulated networks, which leave every advert on
// screen to the test (End) and deliver their events on the frame loop.
#include <gtest/gtest.h>

#include "game/ads/PlexaController.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using engine::AdEnd;

// Add hands each object over to the world, so the helpers return plain pointers that hold only
// while that object lives. Events from the simulated networks come on a frame, so tests step the
// world between ending an advert and checking what the controller did.
class PlexaControllerTest : public testing::GameTest {
protected:
    PlexaController* AddController(const std::string& name = "PlexaController") {
        auto o = Make(name);
        auto* controller = o->AddComponent<PlexaController>();
        Add(std::move(o));
        return controller;
    }
    // A controller past its start: adverts loaded, banner up, the log emptied.
    PlexaController* Started() {
        PlexaController* controller = AddController();
        // 3.6 s takes the controller past the banner's 3.5 s delay and past its first loads.
        // AdRequests then empties the recorded requests, so a test that begins here sees only what
        // its own calls cause.
        Step(3.6);
        AdRequests();
        Log().TakeLines();
        return controller;
    }
    bool Logged(const std::string& line) { return Log().Contains(line); }
};

TEST_F(PlexaControllerTest, AtStartItInitialisesRequestsAllThreeAndShowsTheBanner35sLater) {
    AddController();
    Frame();
    EXPECT_EQ(PlexaController::instance, World().FindObjectOfType<PlexaController>());
    EXPECT_EQ(Ads().Initializations(), 1);
    EXPECT_EQ(Ads().AppId(), "test-app-android");
    EXPECT_TRUE(Ads().PausesOnIOS());
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{"initialize", "load rewarded", "load banner",
                                                      "load interstitial"}));
    // One frame has already run, so the delay counts from there. This step stops a single frame
    // short of 3.5 s and the next Frame completes it, which pins the moment to one frame on either
    // side.
    Step(3.5 - kFrame);
    EXPECT_EQ(Ads().Banner(), engine::BannerState::Hidden) << "loaded, not shown yet";
    Frame();
    EXPECT_EQ(Ads().Banner(), engine::BannerState::Shown);
}

TEST_F(PlexaControllerTest, TheIdentifiersAreSettings) {
    auto o = Make("PlexaController");
    auto* controller = o->AddComponent<PlexaController>();
    // The fields are set before Add, because the controller reads them when it starts and sends
    // them out in its first requests. TakeRequests returns each request with its identifier, where
    // AdRequests gives only the kind.
    controller->Android_ID = "app-7", controller->Banner_ID = "banner-7";
    controller->Interstitial_ID = "inter-7", controller->VideoReward_ID = "reward-7";
    Add(std::move(o));
    Frame();
    using R = engine::AdRequestRecord;
    EXPECT_EQ(Ads().TakeRequests(), (std::vector<R>{{"initialize", "app-7"},
                                                    {"load rewarded", "reward-7"},
                                                    {"load banner", "banner-7"},
                                                    {"load interstitial", "inter-7"}}));
}

TEST_F(PlexaControllerTest, EveryRequestIsBuiltWithTheSameSettings) {
    // No frame has run, so building a request depends neither on the controller's start nor on the
    // networks being initialised.
    engine::AdRequest r = AddController()->CreateAdRequest();
    EXPECT_EQ(r.testDevices,
              (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.gender, engine::AdGender::Male);
    EXPECT_EQ(r.birthday, (engine::AdDate{1985, 1, 1}));
    EXPECT_EQ(r.childDirected, false);
    using Extra = std::pair<std::string, std::string>;
    EXPECT_EQ(r.extras, std::vector<Extra>{Extra("color_bg", "9B30FF")});
}

TEST_F(PlexaControllerTest, OneControllerServesTheRunAndACopyInALaterSceneRemovesItself) {
    // Each scene built here brings its own PlexaController, so loading "play" makes a second one
    // while the first still lives. The extra object carries the scene's name, which lets the test
    // tell that the scene arrived.
    World().SetSceneSource(
        [](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
            auto o = std::make_unique<engine::Object>("PlexaController");
            o->AddComponent<PlexaController>();
            out.push_back(std::move(o));
            out.push_back(std::make_unique<engine::Object>(name));
            return std::string();
        });
    ASSERT_TRUE(World().LoadSceneNow("Home"));
    Frame();
    PlexaController* first = PlexaController::instance;
    ASSERT_NE(first, nullptr);
    World().LoadScene("play");
    // The load finishes during this step, and the copy has to find the first controller and remove
    // itself. The single initialisation shows that it does so without starting the networks again.
    Step(1);
    EXPECT_EQ(PlexaController::instance, first);
    EXPECT_EQ(Ads().Initializations(), 1);
    EXPECT_EQ(World().FindObjectsOfType<PlexaController>().size(), 1u);
    // Without this check the test would also pass if "play" had never loaded and no copy had ever
    // existed.
    EXPECT_NE(World().Find("play"), nullptr);
}

TEST_F(PlexaControllerTest, ALoadedInterstitialIsShownAndNothingElseHappens) {
    PlexaController* controller = Started();
    controller->ShowInterstitial();
    // The exact list matters: a loaded interstitial leaves the banner alone and neither reloads
    // nor starts the fallback.
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"show interstitial"});
    ASSERT_TRUE(Ads().Showing().has_value());
    EXPECT_EQ(Ads().Showing()->kind, engine::AdKind::Interstitial);
    Frame();
    EXPECT_TRUE(Logged("HandleInterstitialOpened event received"));
}

TEST_F(PlexaControllerTest, WithNothingLoadedTheInterstitialFallsBackToTheVideoAfter07s) {
    // The setting must change before Started, since the controller requests its adverts as soon as
    // it starts. With no fill, the interstitial, the rewarded advert and the banner all fail to
    // load.
    Ads().settings.mobileFill = false;
    PlexaController* controller = Started();
    controller->ShowInterstitial();
    // The whole sequence goes out within the call, before any frame. The banner is hidden, the
    // networks are initialised again and each old banner or interstitial is destroyed before its
    // replacement is requested. The interstitial goes through destroy and load twice.
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{
                                "hide banner", "initialize", "load rewarded", "destroy banner",
                                "load banner", "destroy interstitial", "load interstitial",
                                "destroy interstitial", "load interstitial"}));
    // Stopping one frame short of 0.7 s proves that the fallback waits. It leaves time for the
    // fresh load to be answered, and the video appears on the very next frame.
    Step(0.7 - kFrame);
    EXPECT_FALSE(Ads().Showing().has_value());
    Frame();
    ASSERT_TRUE(Ads().Showing().has_value());
    EXPECT_EQ(Ads().Showing()->id, "interstitialVideo");
    AdRequests();
    // The call was 0.7 s ago by now, so stepping 2.8 s less a frame reaches 3.5 s less a frame.
    // The banner must still be hidden there and come back on the following frame.
    Step(3.5 - 0.7 - kFrame);
    EXPECT_TRUE(AdRequests().empty());
    Frame();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"show banner"}) << "3.5 s after the call";
}

TEST_F(PlexaControllerTest, ARewardedAdvertWithNothingReadyShowsNothingAndPaysNothing) {
    // Both sources are shut off, the loaded adverts and the video placement, so the controller has
    // nothing left to fall back on.
    Ads().settings.mobileFill = false;
    Ads().settings.videoReady = false;
    PlexaController* controller = Started();
    controller->ShowRewardedAd();
    std::vector<std::string> requests = AdRequests();
    EXPECT_EQ(requests.front(), "hide banner");
    // Counting the requests instead of comparing the full list leaves their order free. A single
    // call asks for the rewarded advert twice and never asks for a video that is not ready.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "load rewarded"), 2);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "show video"), 0);
    Step(1);
    EXPECT_FALSE(Ads().Showing().has_value());
    EXPECT_FALSE(Logged("The ad was successfully shown."));

    // Only the video placement becomes ready and the loaded adverts still have no fill. The video
    // must therefore be requested inside the call, with no frame in between.
    Ads().settings.videoReady = true;
    controller->ShowRewardedAd();
    EXPECT_EQ(AdRequests().back(), "show video") << "the video placement at once";
    EXPECT_EQ(Ads().Showing()->id, "rewardedVideo");
}

TEST_F(PlexaControllerTest, AnEarnedRewardIsLoggedWithItsAmountAndType) {
    PlexaController* controller = Started();
    controller->ShowRewardedAd();
    Ads().End(AdEnd::Finished);
    EXPECT_FALSE(Logged("HandleRewardedAdRewarded event received for 10 coins"))
        << "on the frame loop, not before";
    Frame();
    EXPECT_TRUE(Logged("HandleRewardedAdRewarded event received for 10 coins"));

    // The amount is a fraction here, so the log must print 2.5 in full, while the earlier whole
    // amount prints as 10 with no decimals.
    Ads().settings.reward = {"gems", 2.5};
    // Three seconds cover both reloads that follow a finished advert, the one at closing and the
    // one 2 s after the reward, so another advert is ready to show.
    Step(3);
    controller->ShowRewardedAd();
    Ads().End(AdEnd::Finished);
    Frame();
    EXPECT_TRUE(Logged("HandleRewardedAdRewarded event received for 2.5 gems"));
}

TEST_F(PlexaControllerTest, AdvertsAreReloadedAfterUse) {
    PlexaController* controller = Started();
    controller->ShowInterstitial();
    Ads().End(AdEnd::Closed);
    Frame();
    EXPECT_TRUE(Logged("HandleInterstitialClosed event received"));
    AdRequests();
    // The 2 s run from the frame that delivered the closing event, not from End. One frame short
    // of that nothing may have been requested.
    Step(2 - kFrame);
    EXPECT_TRUE(AdRequests().empty());
    Frame();
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{"destroy interstitial", "load interstitial"}))
        << "2 s after closing";

    // A load is answered within 1.1 s, so the rewarded advert is ready again before the next show.
    // The same wait comes before each later show in this test.
    Step(1.1);
    controller->ShowRewardedAd();
    AdRequests();
    Ads().End(AdEnd::Closed);
    Frame();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"}) << "at once after closing";

    Step(1.1);
    controller->ShowRewardedAd();
    Ads().End(AdEnd::Failed);
    // Emptying the list after End is as good as before it, because the failure reaches the
    // controller only on the next frame. The show request is dropped and the reload remains to be
    // seen.
    AdRequests();
    Frame();
    EXPECT_TRUE(
        Logged("HandleRewardedAdFailedToShow event received with message: The advert could not be "
               "played"));
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"});

    Step(1.1);
    controller->ShowRewardedAd();
    Ads().End(AdEnd::Finished);
    AdRequests();
    Frame();
    // A finished advert sends two events, closed and rewarded, and each leads to its own load: one
    // on this frame and one 2 s later.
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"}) << "closed";
    Step(2 - kFrame);
    EXPECT_TRUE(AdRequests().empty());
    Frame();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"})
        << "and 2 s after the reward";
}

TEST_F(PlexaControllerTest, EveryLoadIsLoggedWithTheNetworksMessage) {
    struct Case {
        bool fill;
        std::vector<std::string> lines;
    };
    // The lines stand in the order the loads are requested at start: rewarded, banner,
    // interstitial. The comparison is exact, so an extra or reordered line fails the case.
    const Case cases[] = {
        {true,
         {"HandleRewardedAdLoaded event received", "HandleAdLoaded event received",
          "HandleInterstitialLoaded event received"}},
        {false,
         {"HandleRewardedAdFailedToLoad event received with message: No fill",
          "HandleFailedToReceiveAd event received with message: No fill",
          "HandleInterstitialFailedToLoad event received with message: No fill"}},
    };
    for (const Case& c : cases) {
        // A new world gives each case a controller that starts afresh. The fill is set after it
        // and before the controller is added, so the first loads already follow it.
        NewWorld();
        Ads().settings.mobileFill = c.fill;
        AddController();
        engine::LogCapture log;
        Step(1.1);
        EXPECT_EQ(log.Lines(), c.lines);
    }
}

TEST_F(PlexaControllerTest,
       VideoResultsAreLoggedAndAFinishedOneWithoutARewardComponentPaysNothing) {
    Ads().settings.mobileFill = false;
    PlexaController* controller = Started();
    struct Case {
        AdEnd how;
        const char* line;
        bool error;
    };
    const Case cases[] = {{AdEnd::Failed, "The ad failed to be shown.", true},
                          {AdEnd::Skipped, "The ad was skipped before reaching the end.", false},
                          {AdEnd::Finished, "The ad was successfully shown.", false}};
    // One controller plays all six videos in turn, so an ended video must leave it able to show
    // the next. No reward component exists in this world, and a finished video must cope with
    // that.
    for (bool interstitial : {false, true}) {
        for (const Case& c : cases) {
            if (interstitial)
                controller->ShowInterstitialVidro();
            else
                controller->ShowVideoVidro();
            ASSERT_TRUE(Ads().Showing().has_value());
            EXPECT_EQ(Ads().Showing()->id, interstitial ? "interstitialVideo" : "rewardedVideo");
            Ads().End(c.how);
            // The capture opens after End and before Frame, so it holds only what the result
            // handler logs. A failure is expected among the errors, the other two results among
            // the ordinary lines.
            engine::LogCapture log;
            Frame();
            EXPECT_EQ(c.error ? log.Errors() : log.Lines(), std::vector<std::string>{c.line});
        }
    }
}

TEST_F(PlexaControllerTest, EventsArrivingAfterTheControllerIsGoneAreDropped) {
    PlexaController* controller = AddController();
    Frame();
    // One frame has sent the load requests but their answers are still on the way. Stepping 2 s
    // outlasts the 1.1 s they need, so they come due with no controller left to receive them, and
    // nothing may be logged.
    World().Destroy(controller->GetObject());
    Frame();
    EXPECT_EQ(PlexaController::instance, nullptr);
    Log().TakeLines();
    Step(2);
    EXPECT_TRUE(Log().Lines().empty());
}

}  // namespace
}  // namespace onet
