#include "game/ads/RewardPayout.h"

#include "engine/store/Store.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"
#include "game/ui/MenuManager.h"

namespace onet {

void EndRewardedPause(engine::Store& prefs) {
    GlobalValue::isWatchVideoAds(prefs, true);
    // The clock runs again only with the offer gone: never behind an open panel.
    if (MenuManager::Instance) MenuManager::Instance->CloseVideoOffers();
    if (GameManager::Instance) GameManager::Instance->ResumeClock();
}

void PaySwaps(engine::Store& prefs, int num, const engine::AudioClip& soundReward) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->SwapLeft += num;
    // A level played again from the map has counts of its own, never the run's.
    if (!gm->Replay) GlobalValue::SWAP(prefs, gm->GameMode, gm->SwapLeft);
    SoundManager::PlaySfx(soundReward);
    EndRewardedPause(prefs);
}

void PayHints(engine::Store& prefs, int num, const engine::AudioClip& soundReward) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->HintLeft += num;
    if (!gm->Replay) GlobalValue::HINT(prefs, gm->GameMode, gm->HintLeft);
    SoundManager::PlaySfx(soundReward);
    EndRewardedPause(prefs);
}

}  // namespace onet
