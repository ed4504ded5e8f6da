#pragma once
// The panels of the play screen: shown and hidden at their moments, with the
// delays after the end of a level and the adverts asked for at the same
// moments, and the handlers of the play screen's buttons.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameTypes.h"

namespace onet {

class MenuManager : public engine::Component, public IListener, public engine::KeyTaker {
    ONET_COMPONENT(MenuManager)
public:
    static MenuManager* Instance;

    engine::Object* GUI_StartUI = nullptr;
    engine::Object* GUI_UI = nullptr;
    engine::Object* GUI_Success = nullptr;
    engine::Object* GUI_Pause = nullptr;
    engine::Object* GUI_OutOfSwap = nullptr;
    engine::Object* GUI_ShowRunOutOfTime = nullptr;
    engine::Object* GUI_CantLinkItems = nullptr;
    engine::Object* GUI_WIN = nullptr;
    // The daily challenge's result panel, in place of the success and win panels.
    engine::Object* GUI_Daily = nullptr;
    engine::Object* GUI_VideoAdsLives = nullptr;
    engine::Object* GUI_VideoAdsHints = nullptr;
    engine::Object* Loading = nullptr;
    engine::Text* swapCantLinkUI = nullptr;
    engine::Object* noPairsReason = nullptr;  // on GUI_OutOfSwap: why a board can't be cleared
    engine::Image* Music = nullptr;
    engine::Sprite musicOn, musicOff;
    engine::Image* Sound = nullptr;
    engine::Sprite soundOn, soundOff;

    void FinishInit();
    void ShowCantLinkBoard();
    void ShowRunOutOfSwap();
    // The out-of-swap panel, saying that no pairs can be made.
    void ShowNoPairsLeft();
    void ShowRunOutOfTime();
    void ShowVideoAdsPanel();
    void ShowVideoAdsHints();
    // Whether a panel that waits for the player is over the board: the pause panel, a video or
    // time offer, the cannot-link panel.
    bool BoardCovered() const;
    // A watched video paid out: its offer has done its work.
    void CloseVideoOffers();

    void PlayGame();
    void Restart();
    void Home();
    void Next();
    // The win panel's two ways on after the last level.
    void LevelMap();
    void PlayFromLevel1();
    void Pause();
    void TurnMusic();
    void TurnSound();
    void WIN();

    void IPlay() override;
    void ISuccess() override;
    void IPause() override;
    void IUnPause() override {}
    void IGameOver() override;

    // The play screen's keys (PlayKeys.cpp): on the bare board the cursor, H a hint, S a
    // swap, Escape or P the pause; over a panel only what leaves no clock running under it.
    bool TakeKey(engine::KeyAction action, const std::string& key) override;
    // Whether any panel (but `besides`) is over the board; the display's bar is none.
    bool PanelOverBoard(const engine::Object* besides = nullptr) const;

    // Every panel by its field name, for the state dump.
    std::vector<std::pair<std::string, engine::Object*>> Panels() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayWin();
    engine::Routine DelayShowRunOutOfSwap();
    engine::Routine DelayShowRunOutOfTime();
    engine::Routine DelayISuccess();
    engine::Routine DelayIGameOver();
};

}  // namespace onet
