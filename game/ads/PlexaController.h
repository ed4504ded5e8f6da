#pragma once
// The game's single ad controller, kept across scene loads: banner,
// interstitial and rewarded adverts of the mobile network, with the video
// network's placements as the fallback when nothing is loaded. It logs every
// advert event, reloads adverts after use, and hands the reward of a watched
// video to the reward component in VidroAds::instance.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/MobileAds.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class PlexaController : public engine::Component {
    ONET_COMPONENT(PlexaController)
public:
    static PlexaController* instance;

    // Our account with the advertising network; the defaults are test values.
    std::string Android_ID = "test-app-android";
    std::string IOS_ID = "test-app-ios";
    std::string Banner_ID = "test-banner";
    std::string Interstitial_ID = "test-interstitial";
    std::string VideoReward_ID = "test-rewarded";

    void InitPlexa();
    engine::AdRequest CreateAdRequest() const;
    void RequestBanner();
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();
    void LoadInterstitial();
    void LoadVideoReward();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedAd();
    void ShowInterstitialVidro();
    void ShowVideoAdVidro();
    void ShowVideoVidro();

    void HandleShowResultInter(engine::ShowResult result);
    void HandleShowResultVideo(engine::ShowResult result);

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const engine::AdReward& reward);
    void HandleRewardedAdClosed();
    // Hides the banner; nothing subscribes it.
    void HandleEventHandler();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayShowInterVidro();
    engine::Routine DelayShowBanner();
    // A handler that does nothing once this controller is gone.
    template <class... Args>
    std::function<void(Args...)> Bind(void (PlexaController::*handler)(Args...));

    std::unique_ptr<engine::BannerView> bannerView;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    std::unique_ptr<engine::RewardedAd> rewardedAd;  // replaced without being destroyed
    bool removed = false;                            // a copy met in a later scene
};

}  // namespace onet
