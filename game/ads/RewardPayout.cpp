#include "game/ads/RewardPayout.h"

#include "engine/store/Store.h"
#include "game/control/GameManager.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"

namespace onet {

void EndRewardedPause(engine::Store& prefs) {
    GlobalValue::isWatchVideoAds(prefs, true);
    if (GameManager::Instance) GameManager::Instance->ResumeClock();
}

void PaySwaps(engine::Store& prefs, int num, const engine::AudioClip& soundReward) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->SwapLeft += num;
    GlobalValue::SWAP(prefs, gm->GameMode, gm->SwapLeft);
    SoundManager::PlaySfx(soundReward);
    EndRewardedPause(prefs);
}

void PayHints(engine::Store& prefs, int num, const engine::AudioClip& soundReward) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->HintLeft += num;
    GlobalValue::HINT(prefs, gm->GameMode, gm->HintLeft);
    SoundManager::PlaySfx(soundReward);
    EndRewardedPause(prefs);
}

}  // namespace onet
