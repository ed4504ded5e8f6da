#include "game/ui/GUI_UI.h"

#include <cmath>

#include "engine/data/Schema.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/progress/ModeSets.h"
#include "game/sound/SoundManager.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/MenuManager.h"

namespace onet {

GUI_UI* GUI_UI::instance = nullptr;

ONET_TYPE_TABLE(GUI_UI)

void GUI_UI::Describe(engine::Schema<GUI_UI>& s) {
    s.Field("score", &GUI_UI::score)
        .Field("bestScore", &GUI_UI::bestScore)
        .Field("hint", &GUI_UI::hint)
        .Field("hintsPause", &GUI_UI::hintsPause)
        .Field("swap", &GUI_UI::swap)
        .Field("swapPause", &GUI_UI::swapPause)
        .Field("timerBar", &GUI_UI::timerBar)
        .Field("timer", &GUI_UI::timer)
        .Field("Combo", &GUI_UI::Combo)
        .Field("AddTimeMenu", &GUI_UI::AddTimeMenu)
        .Method("Hint", &GUI_UI::Hint)
        .Method("Swap", &GUI_UI::Swap);
}

namespace {
void Write(engine::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

void GUI_UI::Start() {
    if (Combo) Combo->SetActive(false);
    if (timer) timer->text = "---";
    instance = this;
}

void GUI_UI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GUI_UI::Update(float) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    Write(score, gm->Score);
    Write(bestScore, gm->BestScore);
    Write(hintsPause, gm->HintLeft);
    Write(hint, gm->HintLeft);
    Write(swapPause, gm->SwapLeft);
    Write(swap, gm->SwapLeft);
    if (gm->State != GameState::Playing || gm->GameEnded()) return;
    time = gm->time;
    if (time <= 0) return;  // the clock has not started
    if (timerBar) {
        engine::Vec3 scale = timerBar->LocalScale();
        float fill = gm->Timer > 0 ? 1 - time / gm->Timer : 0;
        scale.x = engine::Clamp01(fill);
        timerBar->SetLocalScale(scale);
    }
    // Halves go to the even neighbour: 0.5 s over the limit still shows 0.
    int secondsLeft = static_cast<int>(std::nearbyint(gm->Timer - time));
    if (Combo) Combo->SetActive(gm->Combo > 1);
    if (secondsLeft >= 0) {
        if (SoundManager::instance)
            SoundManager::instance->TimerSound(static_cast<float>(secondsLeft), 3);
        Write(timer, secondsLeft);
        return;
    }
    if (buyTimed || gm->GameMode == ModeSetFor(GameMode::TimeChallenge).storeName)
        gm->OutOfTime();
    else if (AddTimeMenu)
        AddTimeMenu->SetActive(true);
}

// The hint and swap buttons take the same steps: with nothing left, open the video offer and stop
// the clock; otherwise, while play runs, use the board's operation and spend one.
void GUI_UI::Spend(int& left, void (MenuManager::*offer)(), void (HandleGameplay::*use)()) {
    GameManager* gm = GameManager::Instance;
    HandleGameplay* board = HandleGameplay::Instance;
    if (!gm) return;
    if (left < 1) {
        if (MenuManager::Instance) (MenuManager::Instance->*offer)();
        gm->isPlaying = false;
        return;
    }
    if (!gm->isPlaying || !board) return;
    // Taken first: the board may already let go of the waiting tile, and its look must go too.
    engine::Handle<OnetItem> picked = board->startItem;
    (board->*use)();
    if (OnetItem* tile = picked.Get()) tile->UnPicked();
    board->startItem = nullptr;
    if (left > 0) left -= 1;
}

void GUI_UI::Hint() {
    if (GameManager::Instance)
        Spend(GameManager::Instance->HintLeft, &MenuManager::ShowVideoAdsHints,
              &HandleGameplay::CheckHint);
}

void GUI_UI::Swap() {
    if (GameManager::Instance)
        Spend(GameManager::Instance->SwapLeft, &MenuManager::ShowVideoAdsPanel,
              &HandleGameplay::Swap);
}

}  // namespace onet
