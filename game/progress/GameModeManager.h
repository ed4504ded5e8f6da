#pragma once
// Picks the level set of the play screen: at creation it switches every set
// off and switches on the one of the mode chosen on the home screen.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet::OnetGame {

class GameModeManager : public engine::Component {
    ONET_COMPONENT(GameModeManager)
public:
    // Each holds one GameMode_Classic.
    engine::Object* _ClassicEasy = nullptr;
    engine::Object* _ClassicMedium = nullptr;
    engine::Object* _ClassicHard = nullptr;
    engine::Object* ArcadeNoMistake = nullptr;
    engine::Object* ArcadeExplosion = nullptr;
    engine::Object* ArcadeTimeChallenge = nullptr;

    std::string Validate() const override;

    // Switches on the level set of GlobalValue::gameMode.
    void CheckMode();

protected:
    // Runs at creation, so the chosen set is the only one that ever starts.
    void Awake() override;
};

}  // namespace onet::OnetGame

namespace onet {
using OnetGame::GameModeManager;
}
