/*
 * Turns the points of this level into a bar and a star count. IPlay sets the bar's zero and full
 * mark, Target gives the share reached, and Update eases the bar towards it before CheckStar
 * counts the stars from the drawn fill. ISuccess raises the target by the time left. The drawn bar
 * lags behind, so EarnedStars and PayRewardIfReached read Target directly.
 */
#include "game/ui/UI_StarsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/data/Schema.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"

namespace onet {

ONET_TYPE_TABLE(UI_StarsManager)

void UI_StarsManager::Describe(engine::Schema<UI_StarsManager>& s) {
    s.Field("swapRewardIf3Stars", &UI_StarsManager::swapRewardIf3Stars)
        .Field("hintsRewardIf3Stars", &UI_StarsManager::hintsRewardIf3Stars)
        .Field("hard", &UI_StarsManager::hard)
        .Field("pointsPerSecondLeft", &UI_StarsManager::pointsPerSecondLeft)
        .Field("StarBar", &UI_StarsManager::StarBar)
        .Field("twoStarMark", &UI_StarsManager::twoStarMark)
        .Field("threeStarMark", &UI_StarsManager::threeStarMark)
        .Field("speed", &UI_StarsManager::speed);
}

namespace {
// A mark's place along its parent, the bar's track: share 0 at its left end, 1 at its right.
void PlaceMark(engine::Object* mark, float share) {
    if (!mark || !mark->HasRect()) return;
    engine::RectLayout rect = mark->Rect();
    rect.anchor.x = share;
    // With no offset left, the anchor alone sets the place, so 0.65 stays at 65% of the track
    // whatever its width.
    rect.anchoredPosition.x = 0;
    mark->SetRect(rect);
}
}  // namespace

void UI_StarsManager::Start() {
    PlaceMark(twoStarMark, kTwoStars);
    PlaceMark(threeStarMark, kThreeStars);
    if (!StarBar) return;
    engine::Vec3 scale = StarBar->LocalScale();
    scale.x = 0;
    StarBar->SetLocalScale(scale);
}

// Only the points of this level count: the score carried in is the bar's zero.
void UI_StarsManager::IPlay() {
    GameManager* gm = GameManager::Instance;
    HandleGameplay* board = HandleGameplay::Instance;
    offet = gm ? gm->Score : 0;
    timeBonus_ = 0;
    int tiles = board ? static_cast<int>(board->onetItems.size()) : 0;
    // With 40 tiles and hard at 15 the full mark is 600. A score carried in at 400 and now at 800
    // gives 400 / 600, about 0.67: two stars.
    maxPoint = tiles * hard;
    engine::Log(std::to_string(maxPoint));
}

void UI_StarsManager::ISuccess() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // A clock past its limit counts as no time left, so the bonus never takes points away through
    // a negative remainder.
    double left = std::max(0.0, static_cast<double>(gm->Timer) - gm->time);
    timeBonus_ = static_cast<int>(pointsPerSecondLeft * left);
}

// Until IPlay runs maxPoint is INT_MAX, which keeps the share close to zero.
float UI_StarsManager::Target() const {
    GameManager* gm = GameManager::Instance;
    int points = (gm ? gm->Score - offet : 0) + timeBonus_;
    // A board without tiles has nothing to earn: any point fills the bar.
    float target = maxPoint > 0 ? static_cast<float>(static_cast<double>(points) / maxPoint)
                                : (points > 0 ? 1.0f : 0.0f);
    return engine::Clamp01(target);
}

void UI_StarsManager::PayRewardIfReached() {
    if (Target() >= kThreeStars) PayReward();
}

int UI_StarsManager::StarsAt(float fill) {
    if (fill >= kThreeStars) return 3;
    if (fill >= kTwoStars) return 2;
    return fill >= kOneStar ? 1 : 0;
}

int UI_StarsManager::EarnedStars() const {
    return std::max(numberStar_, StarsAt(Target()));
}

// Reached from the drawn bar and from PayRewardIfReached; the flag lets only the first through.
// The granted amounts are recorded for the success panel's notices.
void UI_StarsManager::PayReward() {
    if (rewardPaid_) return;
    rewardPaid_ = true;
    if (GameManager* gm = GameManager::Instance) {
        gm->SwapLeft += swapRewardIf3Stars;
        gm->HintLeft += hintsRewardIf3Stars;
        swapsGranted_ = swapRewardIf3Stars;
        hintsGranted_ = hintsRewardIf3Stars;
    }
}

void UI_StarsManager::Update(float dt) {
    if (is3Stars_ || !StarBar) return;
    float target = Target();
    engine::Vec3 scale = StarBar->LocalScale();
    // At speed 10 a frame of 0.02 s closes a fifth of the gap. The clamp keeps a frame longer than
    // 0.1 s from overshooting the target.
    float t = engine::Clamp01(speed * dt);
    float fill = scale.x + (target - scale.x) * t;
    percent = fill;
    scale.x = fill;
    StarBar->SetLocalScale(scale);
    CheckStar();
}

void UI_StarsManager::CheckStar() {
    // The thresholds read the bar as drawn, so a star counts once it is visibly reached.
    if (percent >= kThreeStars) {
        // Stops Update for good, so the bar stays where it was drawn when the third star came.
        is3Stars_ = true;
        PayReward();
        numberStar_ = 3;
    } else if (int stars = StarsAt(percent); stars > 0) {
        numberStar_ = stars;
    }
}

}  // namespace onet
