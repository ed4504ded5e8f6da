#pragma once
// The game's single ad controller, kept across scene loads: banner,
// interstitial and rewarded adverts of the mobile network, with the video
// network's placements as the fallback when nothing is loaded.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Schema.h"

namespace onet {

class PlexaController : public engine::Component {
    ONET_COMPONENT(PlexaController)
public:
    static PlexaController* instance;

    std::string Android_ID;
    std::string IOS_ID;
    std::string Banner_ID;
    std::string Interstitial_ID;
    std::string VideoReward_ID;

    static void Describe(engine::Schema<PlexaController>& s);

    void InitPlexa();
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

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace onet
