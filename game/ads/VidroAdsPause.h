#pragma once
// The pause panel's video buttons: they ask the video network directly, without
// the ad controller, and pay out by the name of their own object:
// "SwapAddButton" a swap, "HintsAddButton" a hint.
#include "engine/ads/VideoAds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class VidroAdsPause : public engine::Component {
    ONET_COMPONENT(VidroAdsPause)
public:
    int swapReward = 1;
    int HintReward = 1;
    int timeReward = 30;  // declared for a time reward; nothing pays it
    engine::AudioClip soundReward;

    void ShowRewardVideo();
    void ShowRewardedAd();
    void ShowNormalAd();
    void HandleShowResult(engine::ShowResult result);
    void FinishVideoADS();
    void CloseMenuAds();
};

}  // namespace onet
