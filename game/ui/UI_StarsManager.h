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
    // The marks on the bar's track where the second and the third star are earned: placed
    // from the thresholds the stars are counted by, so what the player sees is the rule.
    engine::Object* twoStarMark = nullptr;
    engine::Object* threeStarMark = nullptr;
    // How fast the bar follows the target, per second.
    float speed = 10;
    // The fill as last drawn.
    float percent = 0;

    bool is3Stars() const { return is3Stars_; }
    int numberStar() const { return numberStar_; }
    // What the third star added to the counts: 0 before it, or when the scene grants nothing.
    int swapsGranted() const { return swapsGranted_; }
    int hintsGranted() const { return hintsGranted_; }
    // Counts the stars the bar has reached; the third also pays the reward, once.
    void CheckStar();
    // The bar still fills after the win, but the level is saved right after it: a
    // reward the bar is on its way to is paid then, so that it is saved with the level.
    void PayRewardIfReached();
    // The stars the points of this level earn, those the bar is still filling towards included:
    // the level is saved before the bar has caught up with its last points.
    int EarnedStars() const;

    void IPlay() override;
    void ISuccess() override;
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

protected:
    void Start() override;
    void Update(float dt) override;

private:
    static constexpr float kOneStar = 0.3f;
    static constexpr float kTwoStars = 0.65f;
    static constexpr float kThreeStars = 0.98f;
    // The stars a bar filled this far shows; 0 below the first mark.
    static int StarsAt(float fill);
    // The share of the bar's target the points of this level reach, 0 to 1.
    float Target() const;
    // The swaps and hints of three stars, once per level.
    void PayReward();

    bool is3Stars_ = false;
    bool rewardPaid_ = false;
    int numberStar_ = 0;
    int swapsGranted_ = 0;
    int hintsGranted_ = 0;
    int maxPoint = INT_MAX;
    int offet = 0;
    int timeBonus_ = 0;  // points for the clock left, from the win on
};

}  // namespace onet
