// Placeholder bodies until the advert networks land; the ad controller replaces this file.
#include "game/ads/PlexaController.h"

namespace onet {

PlexaController* PlexaController::instance = nullptr;

void PlexaController::Describe(engine::Schema<PlexaController>& s) {
    s.Field("Android_ID", &PlexaController::Android_ID)
        .Field("IOS_ID", &PlexaController::IOS_ID)
        .Field("Banner_ID", &PlexaController::Banner_ID)
        .Field("Interstitial_ID", &PlexaController::Interstitial_ID)
        .Field("VideoReward_ID", &PlexaController::VideoReward_ID)
        .Method("ShowBanner", &PlexaController::ShowBanner)
        .Method("LoadInterstitial", &PlexaController::LoadInterstitial)
        .Method("LoadVideoReward", &PlexaController::LoadVideoReward);
}

void PlexaController::Awake() {}
void PlexaController::Start() { instance = this; }
void PlexaController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
void PlexaController::InitPlexa() {}
void PlexaController::RequestBanner() {}
void PlexaController::RequestInterstitial() {}
void PlexaController::CreateAndLoadRewardedAd() {}
void PlexaController::LoadInterstitial() {}
void PlexaController::LoadVideoReward() {}
void PlexaController::ShowBanner() {}
void PlexaController::HideBanner() {}
void PlexaController::ShowInterstitial() {}
void PlexaController::ShowRewardedAd() {}
void PlexaController::ShowInterstitialVidro() {}
void PlexaController::ShowVideoAdVidro() {}
void PlexaController::ShowVideoVidro() {}

}  // namespace onet
