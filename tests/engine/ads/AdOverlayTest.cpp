// The overlay the simulated networks put in the world: it drives their clock
// from the frame loop, stays above every scene, and shows the advert card.
#include <gtest/gtest.h>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Tests request adverts through ads_ and then step world_, since loads, results and the card all
// move on with frames. The world is declared last, so it is destroyed before the fixture lets go
// of ads_.
class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads_->ServeIn(world_);
        // Any scene name works: the source makes one root from it, so "first" gives "firstRoot".
        world_.SetSceneSource(
            [](const std::string& name, std::vector<std::unique_ptr<engine::Object>>& out) {
                out.push_back(std::make_unique<engine::Object>(name + "Root"));
                return std::string();
            });
        ASSERT_TRUE(world_.LoadSceneNow("first"));
    }
    // Ten frames make one second.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step(0.1);
    }
    // Looked up on each call, because a scene load replaces the overlay and a kept pointer would
    // dangle.
    engine::Object* Overlay() const { return world_.Find("Adverts"); }

    std::shared_ptr<engine::SimulatedAds> ads_ = engine::SimulatedAds::Create();
    engine::World world_;
};

TEST_F(AdOverlayTest, LoadsCompleteOnTheFrameLoop) {
    auto interstitial = ads_->CreateInterstitial("i");
    int loaded = 0;
    interstitial->Events().loaded = [&] { ++loaded; };
    interstitial->LoadAd({});
    ASSERT_NE(Overlay(), nullptr) << "the first request puts the overlay up";
    // Nine frames are 0.9 s, just short of the one second the load takes.
    Steps(9);
    EXPECT_EQ(loaded, 0);
    Steps(1);
    EXPECT_EQ(loaded, 1) << "one second of frame time later";
}

TEST_F(AdOverlayTest, StaysAboveEverySceneLoadedLater) {
    ads_->Initialize("app");
    Steps(1);
    world_.LoadScene("second");
    Steps(2);
    ASSERT_NE(Overlay(), nullptr) << "it survives the load";
    EXPECT_EQ(world_.Roots().back().get(), Overlay()) << "and is drawn last again";
    // secondRoot and a fresh overlay make the two; firstRoot went with its scene.
    EXPECT_EQ(world_.Roots().size(), 2u) << "the old overlay is gone";
    EXPECT_NE(world_.Find("secondRoot"), nullptr);
}

TEST_F(AdOverlayTest, TheCardCoversTheGameWhileAnAdvertShowsAndItsButtonSkips) {
    // With the countdown unable to end the advert, the Skipped result can come from the button
    // alone.
    ads_->settings.driverDecides = true;
    std::vector<engine::ShowResult> results;
    ads_->Show("rewardedVideo", [&](engine::ShowResult r) { results.push_back(r); });
    Steps(2);
    engine::Object* card = world_.Find("Adverts/Card");
    ASSERT_NE(card, nullptr);
    auto* label = world_.Find("Adverts/Card/Frame/Dismiss/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "SKIP");
    world_.Find("Adverts/Card/Frame/Dismiss")->GetComponent<engine::Button>()->Click();
    Steps(1);
    EXPECT_EQ(results, std::vector<engine::ShowResult>{engine::ShowResult::Skipped});
    EXPECT_EQ(world_.Find("Adverts/Card"), nullptr) << "hidden once the advert is over";
}

TEST_F(AdOverlayTest, InTheWindowAWatchedAdvertEndsByItself) {
    ads_->settings.advertSeconds = 2;
    std::vector<engine::ShowResult> results;
    ads_->Show("rewardedVideo", [&](engine::ShowResult r) { results.push_back(r); });
    // Ten frames use one of the two seconds, so the countdown reads 1.
    Steps(10);
    auto* seconds =
        world_.Find("Adverts/Card/Frame/Countdown/Seconds")->GetComponent<engine::Text>();
    EXPECT_EQ(seconds->text, "1");
    // Twenty-one frames in all are 2.1 s, a frame past the end.
    Steps(11);
    EXPECT_EQ(results, std::vector<engine::ShowResult>{engine::ShowResult::Finished});
}

}  // namespace
