/*
 * Turns a watched video into swaps, hints or a new time limit, and handles the answer to the time
 * offer. ShowRewardVideo records which button was pressed and asks the ad controller for a video;
 * FinishVideoADS later reads that record together with the object's name to choose the payout.
 * Swaps and hints are paid by the shared payout functions, time is paid here, and all three use
 * the store of this object's world.
 */
#include "game/ads/VidroAds.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "game/ads/PlexaController.h"
#include "game/ads/RewardPayout.h"
#include "game/control/GameManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/GUI_UI.h"

namespace onet {

VidroAds* VidroAds::instance = nullptr;

ONET_TYPE_TABLE(VidroAds)

void VidroAds::Describe(engine::Schema<VidroAds>& s) {
    s.Field("soundReward", &VidroAds::soundReward)
        .Field("AddTimeMenu", &VidroAds::AddTimeMenu)
        .Method("ShowRewardVideo", &VidroAds::ShowRewardVideo)
        .Method("FinishVideoADS", &VidroAds::FinishVideoADS)
        .Method("AddSwaps", &VidroAds::AddSwaps)
        .Method("AddHints", &VidroAds::AddHints)
        .Method("AddTime", &VidroAds::AddTime)
        .Method("CloseMenuAds", &VidroAds::CloseMenuAds)
        .Method("NoAddTimeButton", &VidroAds::NoAddTimeButton);
}

void VidroAds::Start() {
    instance = this;
}

// Another offer may have taken over the pointer since, so it is cleared only while it still points
// here.
void VidroAds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void VidroAds::ShowRewardVideo(const std::string& typeBtton) {
    nameButton = typeBtton;
    // The video pays what this offer promised, whichever offer was opened since.
    instance = this;
    if (PlexaController::instance) PlexaController::instance->ShowRewardedAd();
}

// The first matching line wins; the object's name and the last watch button's name both count.
void VidroAds::FinishVideoADS() {
    const std::string& name = GetObject()->Name();
    // An object named "WatchVideoHints" whose last button passed "SwapAddButton" gets a swap,
    // because this test comes before the one for hints.
    if (name == "WatchVideoSwap" || nameButton == "SwapAddButton")
        AddSwaps(swapReward);
    else if (name == "WatchVideoHints" || nameButton == "HintsAddButton")
        AddHints(hintReward);
    else if (name == "AddTime")
        AddTime(timeReward);
}

void VidroAds::AddSwaps(int num) {
    PaySwaps(engine::StoreOf(*GetWorld()), num, soundReward);
}

void VidroAds::AddHints(int num) {
    PayHints(engine::StoreOf(*GetWorld()), num, soundReward);
}

void VidroAds::AddTime(int time) {
    GameManager* gm = GameManager::Instance;
    // Once the game has ended nothing is paid: no sound, no mark for the video, and buyTimed stays
    // as it was.
    if (!gm || gm->GameEnded()) return;
    // The two are set together: FinishVideoADS passes 201, which becomes the limit, and the count
    // restarts at 0 so the limit runs from now.
    gm->Timer = static_cast<float>(time);
    gm->time = 0;
    SoundManager::PlaySfx(soundReward);
    EndRewardedPause(engine::StoreOf(*GetWorld()));
    // Time is bought once per board: the next overrun ends the game.
    if (GUI_UI::instance) GUI_UI::instance->buyTimed = true;
    if (AddTimeMenu) AddTimeMenu->SetActive(false);
}

void VidroAds::CloseMenuAds() {
    if (GameManager::Instance) GameManager::Instance->ResumeClock();
}

void VidroAds::NoAddTimeButton() {
    if (AddTimeMenu)
        AddTimeMenu->SetActive(false);
    else
        engine::LogError(GetObject()->Path() +
                         ": VidroAds.AddTimeMenu is not set, so the offer can't be hidden");
    // This runs even when the menu is not set: the error is logged and the refusal still takes
    // effect.
    if (GameManager::Instance) GameManager::Instance->OutOfTime();
}

}  // namespace onet
