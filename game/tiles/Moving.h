#pragma once
// Glides its object towards a target at a top speed; the tiles' falls.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class Moving : public engine::Component {
    ONET_COMPONENT(Moving)
public:
    engine::Vec3 targetPos{0, 0, 0};
    float speed = 10;  // world units per second

    void Init(engine::Vec3 target) { targetPos = target; }
    // Whether the object stands on its target.
    bool Arrived() const;
    // One frame of the glide: at most speed × dt along the straight line, never past the target.
    void Step(float dt);

protected:
    void Update(float dt) override { Step(dt); }

private:
    // Set once the object stands on targetPos, so a resting tile's transform stays untouched.
    bool arrived_ = false;
    engine::Vec3 arrivedAt_{};
};

}  // namespace onet
