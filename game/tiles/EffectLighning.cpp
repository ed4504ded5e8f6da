/*
 * Draws the board's last link as one continuous line and parks the effect after a fixed wait.
 * Enabling the object sets it all going: it detaches, copies the path into the line and starts the
 * wait.
 */
#include "game/tiles/EffectLighning.h"

#include "engine/data/Schema.h"
#include "game/board/BoardFrame.h"
#include "game/board/HandleGameplay.h"
#include "game/tiles/ParkEffect.h"

namespace onet {

namespace {
// The lightning lies behind the straight lines.
constexpr float kDepth = 10;
constexpr double kShown = 0.5;  // seconds
}  // namespace

ONET_TYPE_TABLE(EffectLighning)

void EffectLighning::Describe(engine::Schema<EffectLighning>& s) {
    s.Field("lightning", &EffectLighning::lightning)
        .Method("CreateEffect", &EffectLighning::CreateEffect);
}

void EffectLighning::OnEnable() {
    DetachKeepingPlace(*GetObject());
    CreateEffect();
    StartRoutine(Hide());
}

void EffectLighning::CreateEffect() {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board || !lightning) return;
    const int segments = board->numberLine;
    if (segments < 1 || segments > 3 || static_cast<int>(board->Points.size()) < segments + 1)
        return;
    // The loop below reads path[0] to path[segments], so PathClearOfPanels has to return at least
    // as many points as that.
    const std::vector<engine::Vec2> path =
        PathClearOfPanels(*GetWorld(), board->Points, lightning->startWidth / 2);
    // The count comes first because the positions are then set by index: two segments make three
    // points, 0 to 2.
    lightning->SetPositionCount(segments + 1);
    for (int k = 0; k <= segments; ++k) {
        const engine::Vec2 p = path[static_cast<size_t>(k)];
        lightning->SetPosition(k, {p.x, p.y, kDepth});
    }
}

engine::Routine EffectLighning::Hide() {
    co_await engine::Seconds(kShown);
    ParkUnderEffectContainer(*GetObject());
}

}  // namespace onet
