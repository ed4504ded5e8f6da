#pragma once
// Spins its object about its own position, counter-clockwise for a positive speed.
#include "engine/anim/Motion.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class AudoRotate : public engine::Component {
    ONET_COMPONENT(AudoRotate)
public:
    float speed = 10;  // degrees per second

protected:
    void Update(float dt) override {
        if (engine::ReducedMotion()) return;
        GetObject()->SetRotationZ(GetObject()->RotationZ() + speed * dt);
    }
};

}  // namespace onet
