/*
 * Each frame the manager's score, hint and swap counts are copied into the labels; while play runs
 * with its clock started, the same pass draws the time bar and checks for time-up. Hint and Swap
 * share Spend, which gets the count to lower, the offer to open and the board operation to run.
 */
#pragma once
// The play screen's heads-up display: the counters and the clock, the time-up
// check, and the hint and swap buttons.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"
#include "game/common/GameTypes.h"

namespace onet {

class HandleGameplay;
class MenuManager;

class GUI_UI : public engine::Component, public IListener {
    ONET_COMPONENT(GUI_UI)
public:
    static GUI_UI* instance;

    engine::Text* score = nullptr;
    engine::Text* bestScore = nullptr;
    engine::Text* hint = nullptr;
    engine::Text* hintsPause = nullptr;
    engine::Text* swap = nullptr;
    engine::Text* swapPause = nullptr;
    engine::Object* timerBar = nullptr;
    engine::Text* timer = nullptr;
    engine::Object* Combo = nullptr;
    engine::Object* AddTimeMenu = nullptr;
    // When true, a clock below zero calls the manager's OutOfTime instead of showing AddTimeMenu.
    bool buyTimed = false;

    void Hint();
    void Swap();

    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Spend(int& left, void (MenuManager::*offer)(), void (HandleGameplay::*use)());

    // Time used so far, not time left: the bar's fill is 1 - time / Timer.
    float time = 0;
};

}  // namespace onet
