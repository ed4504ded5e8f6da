/*
 * Draws the board's last link as separate straight segments for a short time. Awake gives the
 * lines their look; enabling the object detaches it, reads the path and starts the wait that ends
 * in parking, so enabling it again shows the link the board holds by then.
 */
#include "game/tiles/DrawLineEffect.h"

#include "engine/data/Schema.h"
#include "game/board/BoardFrame.h"
#include "game/board/HandleGameplay.h"
#include "game/tiles/ParkEffect.h"

namespace onet {

ONET_TYPE_TABLE(DrawLineEffect)

void DrawLineEffect::Describe(engine::Schema<DrawLineEffect>& s) {
    s.Field("material", &DrawLineEffect::material)
        .Field("lr1", &DrawLineEffect::lr1)
        .Field("lr2", &DrawLineEffect::lr2)
        .Field("lr3", &DrawLineEffect::lr3)
        .Field("duration", &DrawLineEffect::duration)
        .Field("width", &DrawLineEffect::width)
        .Method("DrawLine", &DrawLineEffect::DrawLine);
}

void DrawLineEffect::Awake() {
    for (engine::LineRenderer* line : {lr1, lr2, lr3}) {
        if (!line) continue;
        line->color = material;
        line->startWidth = width;
        line->endWidth = width;
    }
}

void DrawLineEffect::OnEnable() {
    DetachKeepingPlace(*GetObject());
    DrawLine();
    StartRoutine(Hide());
}

void DrawLineEffect::DrawLine() {
    // All lines go off first, so that an early return or a shorter path leaves no segment of the
    // previous link showing.
    for (engine::LineRenderer* line : {lr1, lr2, lr3})
        if (line) line->SetEnabled(false);
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board) return;
    const std::vector<engine::Vec2> p = PathClearOfPanels(*GetWorld(), board->Points, width / 2);
    // A path of n segments needs n + 1 points: a link with two turns has three segments and reads
    // p[0] to p[3].
    const int segments = board->numberLine;
    // A path the board did not fill shows nothing.
    if (segments < 1 || segments > 3 || static_cast<int>(p.size()) < segments + 1) return;
    engine::LineRenderer* lines[] = {lr1, lr2, lr3};
    for (int k = 0; k < segments; ++k) {
        engine::LineRenderer* line = lines[k];
        if (!line) continue;
        line->points = {engine::Vec3{p[k].x, p[k].y, 0}, engine::Vec3{p[k + 1].x, p[k + 1].y, 0}};
        line->SetEnabled(true);
    }
}

engine::Routine DrawLineEffect::Hide() {
    co_await engine::Seconds(duration);
    ParkUnderEffectContainer(*GetObject());
}

}  // namespace onet
