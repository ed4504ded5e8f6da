// The ad controller against the simulated networks, which leave every advert on
// screen to the test (End) and deliver their events on the frame loop.
#include <gtest/gtest.h>

#include "game/ads/PlexaController.h"
#include "tests/game/GameWorld.h"

namespace onet {
namespace {

using engine::AdEnd;

class PlexaControllerTest : public testing::GameWorld {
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
        Run(3.6);
        AdRequests();
        log_.TakeLines();
        return controller;
    }
    bool Logged(const std::string& line) const { return log_.Contains(line); }
};

TEST_F(PlexaControllerTest, AtStartItInitialisesRequestsAllThreeAndShowsTheBanner35sLater) {
    AddController();
    Frame();
    EXPECT_EQ(PlexaController::instance, world_->FindObjectOfType<PlexaController>());
    EXPECT_EQ(ads_->Initializations(), 1);
    EXPECT_EQ(ads_->AppId(), "test-app-android");
    EXPECT_TRUE(ads_->PausesOnIOS());
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{"initialize", "load rewarded", "load banner",
                                                      "load interstitial"}));
    Run(3.5 - kFrame);
    EXPECT_EQ(ads_->Banner(), engine::BannerState::Hidden) << "loaded, not shown yet";
    Frame();
    EXPECT_EQ(ads_->Banner(), engine::BannerState::Shown);
}

TEST_F(PlexaControllerTest, TheIdentifiersAreSettings) {
    auto o = Make("PlexaController");
    auto* controller = o->AddComponent<PlexaController>();
    controller->Android_ID = "app-7", controller->Banner_ID = "banner-7";
    controller->Interstitial_ID = "inter-7", controller->VideoReward_ID = "reward-7";
    Add(std::move(o));
    Frame();
    using R = engine::AdRequestRecord;
    EXPECT_EQ(ads_->TakeRequests(), (std::vector<R>{{"initialize", "app-7"},
                                                    {"load rewarded", "reward-7"},
                                                    {"load banner", "banner-7"},
                                                    {"load interstitial", "inter-7"}}));
}

TEST_F(PlexaControllerTest, EveryRequestIsBuiltWithTheSameSettings) {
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
    world_->SetSceneSource(
        [](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
            auto o = std::make_unique<engine::Object>("PlexaController");
            o->AddComponent<PlexaController>();
            out.push_back(std::move(o));
            out.push_back(std::make_unique<engine::Object>(name));
            return std::string();
        });
    ASSERT_TRUE(world_->LoadSceneNow("Home"));
    Frame();
    PlexaController* first = PlexaController::instance;
    ASSERT_NE(first, nullptr);
    world_->LoadScene("play");
    Run(1);
    EXPECT_EQ(PlexaController::instance, first);
    EXPECT_EQ(ads_->Initializations(), 1);
    EXPECT_EQ(world_->FindObjectsOfType<PlexaController>().size(), 1u);
    EXPECT_NE(world_->Find("play"), nullptr);
}

TEST_F(PlexaControllerTest, ALoadedInterstitialIsShownAndNothingElseHappens) {
    PlexaController* controller = Started();
    controller->ShowInterstitial();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"show interstitial"});
    ASSERT_TRUE(ads_->Showing().has_value());
    EXPECT_EQ(ads_->Showing()->kind, engine::AdKind::Interstitial);
    Frame();
    EXPECT_TRUE(Logged("HandleInterstitialOpened event received"));
}

TEST_F(PlexaControllerTest, WithNothingLoadedTheInterstitialFallsBackToTheVideoAfter07s) {
    ads_->settings.mobileFill = false;
    PlexaController* controller = Started();
    controller->ShowInterstitial();
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{
                                "hide banner", "initialize", "load rewarded", "destroy banner",
                                "load banner", "destroy interstitial", "load interstitial",
                                "destroy interstitial", "load interstitial"}));
    Run(0.7 - kFrame);
    EXPECT_FALSE(ads_->Showing().has_value());
    Frame();
    ASSERT_TRUE(ads_->Showing().has_value());
    EXPECT_EQ(ads_->Showing()->id, "interstitialVideo");
    AdRequests();
    Run(3.5 - 0.7 - kFrame);
    EXPECT_TRUE(AdRequests().empty());
    Frame();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"show banner"}) << "3.5 s after the call";
}

TEST_F(PlexaControllerTest, ARewardedAdvertWithNothingReadyShowsNothingAndPaysNothing) {
    ads_->settings.mobileFill = false;
    ads_->settings.videoReady = false;
    PlexaController* controller = Started();
    controller->ShowRewardedAd();
    std::vector<std::string> requests = AdRequests();
    EXPECT_EQ(requests.front(), "hide banner");
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "load rewarded"), 2);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "show video"), 0);
    Run(1);
    EXPECT_FALSE(ads_->Showing().has_value());
    EXPECT_FALSE(Logged("The ad was successfully shown."));

    ads_->settings.videoReady = true;
    controller->ShowRewardedAd();
    EXPECT_EQ(AdRequests().back(), "show video") << "the video placement at once";
    EXPECT_EQ(ads_->Showing()->id, "rewardedVideo");
}

TEST_F(PlexaControllerTest, AnEarnedRewardIsLoggedWithItsAmountAndType) {
    PlexaController* controller = Started();
    controller->ShowRewardedAd();
    ads_->End(AdEnd::Finished);
    EXPECT_FALSE(Logged("HandleRewardedAdRewarded event received for 10 coins"))
        << "on the frame loop, not before";
    Frame();
    EXPECT_TRUE(Logged("HandleRewardedAdRewarded event received for 10 coins"));

    ads_->settings.reward = {"gems", 2.5};
    Run(3);
    controller->ShowRewardedAd();
    ads_->End(AdEnd::Finished);
    Frame();
    EXPECT_TRUE(Logged("HandleRewardedAdRewarded event received for 2.5 gems"));
}

TEST_F(PlexaControllerTest, AdvertsAreReloadedAfterUse) {
    PlexaController* controller = Started();
    controller->ShowInterstitial();
    ads_->End(AdEnd::Closed);
    Frame();
    EXPECT_TRUE(Logged("HandleInterstitialClosed event received"));
    AdRequests();
    Run(2 - kFrame);
    EXPECT_TRUE(AdRequests().empty());
    Frame();
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{"destroy interstitial", "load interstitial"}))
        << "2 s after closing";

    Run(1.1);
    controller->ShowRewardedAd();
    AdRequests();
    ads_->End(AdEnd::Closed);
    Frame();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"}) << "at once after closing";

    Run(1.1);
    controller->ShowRewardedAd();
    ads_->End(AdEnd::Failed);
    AdRequests();
    Frame();
    EXPECT_TRUE(
        Logged("HandleRewardedAdFailedToShow event received with message: The advert could not be "
               "played"));
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"});

    Run(1.1);
    controller->ShowRewardedAd();
    ads_->End(AdEnd::Finished);
    AdRequests();
    Frame();
    EXPECT_EQ(AdRequests(), std::vector<std::string>{"load rewarded"}) << "closed";
    Run(2 - kFrame);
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
        world_ = std::make_unique<engine::World>();
        ads_->settings.mobileFill = c.fill;
        AddController();
        engine::LogCapture log;
        Run(1.1);
        EXPECT_EQ(log.Lines(), c.lines);
    }
}

TEST_F(PlexaControllerTest,
       VideoResultsAreLoggedAndAFinishedOneWithoutARewardComponentPaysNothing) {
    ads_->settings.mobileFill = false;
    PlexaController* controller = Started();
    struct Case {
        AdEnd how;
        const char* line;
        bool error;
    };
    const Case cases[] = {{AdEnd::Failed, "The ad failed to be shown.", true},
                          {AdEnd::Skipped, "The ad was skipped before reaching the end.", false},
                          {AdEnd::Finished, "The ad was successfully shown.", false}};
    for (bool interstitial : {false, true}) {
        for (const Case& c : cases) {
            if (interstitial)
                controller->ShowInterstitialVidro();
            else
                controller->ShowVideoVidro();
            ASSERT_TRUE(ads_->Showing().has_value());
            EXPECT_EQ(ads_->Showing()->id, interstitial ? "interstitialVideo" : "rewardedVideo");
            ads_->End(c.how);
            engine::LogCapture log;
            Frame();
            EXPECT_EQ(c.error ? log.Errors() : log.Lines(), std::vector<std::string>{c.line});
        }
    }
}

TEST_F(PlexaControllerTest, EventsArrivingAfterTheControllerIsGoneAreDropped) {
    PlexaController* controller = AddController();
    Frame();
    world_->Destroy(controller->GetObject());
    Frame();
    EXPECT_EQ(PlexaController::instance, nullptr);
    log_.TakeLines();
    Run(2);
    EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
}  // namespace onet
