#include "game/tiles/Moving.h"

#include "engine/anim/Motion.h"
#include "engine/data/Schema.h"

namespace onet {

bool Moving::Arrived() const {
    return arrived_ && arrivedAt_ == targetPos;
}

void Moving::Step(float dt) {
    if (Arrived()) return;
    engine::Object* o = GetObject();
    engine::Vec3 p = o->WorldPosition();
    engine::Vec3 toTarget = targetPos - p;
    float left = toTarget.Length();
    // With reduced motion a tile stands on its new cell at once, as if it never flew.
    float step = engine::ReducedMotion() ? left : speed * dt;
    engine::Vec3 next = step >= left ? targetPos : p + toTarget * (step / left);
    // The last sliver snaps: tiles come to rest exactly on their cells.
    if ((targetPos - next).Length() < 0.01f) next = targetPos;
    o->SetWorldPosition(next);
    arrived_ = next == targetPos;
    arrivedAt_ = targetPos;
}

ONET_TYPE_TABLE(Moving)

void Moving::Describe(engine::Schema<Moving>& s) {
    s.Field("targetPos", &Moving::targetPos).Field("speed", &Moving::speed);
}

}  // namespace onet
