#pragma once
// One level set of the play screen: the mode's name and message, its hint and
// swap allowance, and its levels, one board each. Switched on, it copies the
// mode's stored progress into the game controller and switches on the board
// of the stored level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/store/Store.h"
#include "game/common/GameTypes.h"

namespace onet {

class HandleGameplay;

class GameMode_Classic : public engine::Component, public IListener {
    ONET_COMPONENT(GameMode_Classic)
public:
    // The mode name: shown on the start panel and the prefix of every stored key of the mode.
    std::string GameModeName = "Game Mode";
    std::string Message = "Message of the game mode";
    // Entry 0 is level 1; every board starts switched off.
    std::vector<HandleGameplay*> Levels;
    // Granted whenever the mode is at level 1; later levels carry the stored counts.
    int Hint = 9;
    int Swap = 15;

    std::string Validate() const override;

    // Switches on the board of GameManager.CurrentLevel, clamped to the list.
    void CheckLevel();

    // Gathered as a listener when play starts; nothing here reacts.
    void IPlay() override {}
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

protected:
    void Start() override;

private:
    int ReplayLevel(engine::Store& prefs) const;
};

}  // namespace onet
