/*
 * Runs video buttons directly on the world's video network and pays once a video has been watched
 * to the end. ShowRewardVideo and ShowRewardedAd start the rewarded placement, whose callback
 * leads through HandleShowResult to FinishVideoADS; ShowNormalAd passes no callback and so pays
 * nothing.
 */
#include "game/ads/VidroAdsPause.h"

#include "engine/ads/AdsService.h"
#include "engine/core/Handle.h"
#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/ads/RewardPayout.h"
#include "game/control/GameManager.h"

namespace onet {

ONET_TYPE_TABLE(VidroAdsPause)

void VidroAdsPause::Describe(engine::Schema<VidroAdsPause>& s) {
    s.Field("swapReward", &VidroAdsPause::swapReward)
        .Field("HintReward", &VidroAdsPause::HintReward)
        .Field("timeReward", &VidroAdsPause::timeReward)
        .Field("soundReward", &VidroAdsPause::soundReward)
        .Method("ShowRewardVideo", &VidroAdsPause::ShowRewardVideo)
        .Method("ShowRewardedAd", &VidroAdsPause::ShowRewardedAd)
        .Method("ShowNormalAd", &VidroAdsPause::ShowNormalAd)
        .Method("FinishVideoADS", &VidroAdsPause::FinishVideoADS)
        .Method("CloseMenuAds", &VidroAdsPause::CloseMenuAds);
}

void VidroAdsPause::ShowRewardVideo() {
    ShowRewardedAd();
}

void VidroAdsPause::ShowRewardedAd() {
    engine::VideoAds& video = engine::VideoAdsOf(*GetWorld());
    // With no video ready the press ends here: nothing is shown and no result follows.
    if (!video.IsReady("rewardedVideo")) return;
    // The result may come after this button's scene is gone.
    engine::Handle<VidroAdsPause> self(this);
    video.Show("rewardedVideo", [self](engine::ShowResult result) {
        // The handle gives null once the component is gone, so a late result is dropped without a
        // payout.
        if (VidroAdsPause* button = self.Get()) button->HandleShowResult(result);
    });
}

void VidroAdsPause::ShowNormalAd() {
    engine::VideoAds& video = engine::VideoAdsOf(*GetWorld());
    if (video.IsReady()) video.Show();
}

void VidroAdsPause::HandleShowResult(engine::ShowResult result) {
    // Any other result ends here, with no reward and no change to the clock.
    if (result == engine::ShowResult::Finished) FinishVideoADS();
}

// Two independent tests, by this button's own name.
void VidroAdsPause::FinishVideoADS() {
    const std::string& name = GetObject()->Name();
    // With swapReward at its default of 1, a count of 4 swaps becomes 5. An object with neither
    // name pays nothing.
    if (name == "SwapAddButton") PaySwaps(engine::StoreOf(*GetWorld()), swapReward, soundReward);
    if (name == "HintsAddButton") PayHints(engine::StoreOf(*GetWorld()), HintReward, soundReward);
}

void VidroAdsPause::CloseMenuAds() {
    if (GameManager::Instance) GameManager::Instance->ResumeClock();
}

}  // namespace onet
