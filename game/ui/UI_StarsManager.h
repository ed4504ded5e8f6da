#pragma once
// The star rating of the level in play: a bar that follows the points scored
// on this level towards a fixed target, three stars by thresholds on the bar
// as drawn, and a one-off swap and hint reward when it reaches three stars.
#include <climits>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "game/common/GameTypes.h"

namespace onet {

class UI_StarsManager : public engine::Component, public IListener {
    ONET_COMPONENT(UI_StarsManager)
public:
    int swapRewardIf3Stars = 1;
    int hintsRewardIf3Stars = 1;
    // Points expected per tile of the board.
    int hard = 15;
    // Points each second left on the clock adds to the bar once the board is cleared, so a
    // steady player is rated by how much time they kept, not only by quick runs of links.
    int pointsPerSecondLeft = 0;
    // Its horizontal scale is the fill: 0 empty, 1 full.
    engine::Object* StarBar = nullptr;
    // How fast the bar follows the target, per second.
    float speed = 10;
    // The fill as last drawn.
    float percent = 0;

    bool is3Stars() const { return is3Stars_; }
    int numberStar() const { return numberStar_; }
    // Counts the stars the bar has reached; the third also pays the reward, once.
    void CheckStar();

    void IPlay() override;
    void ISuccess() override;
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

protected:
    void Start() override;
    void Update(float dt) override;

private:
    bool is3Stars_ = false;
    int numberStar_ = 0;
    int maxPoint = INT_MAX;
    int offet = 0;
    int timeBonus_ = 0;  // points for the clock left, from the win on
};

}  // namespace onet
