#pragma once
// Spins its object about its own position, counter-clockwise for a positive speed.
#include "engine/core/Component.h"
#include "engine/data/Schema.h"

namespace onet {

class AudoRotate : public engine::Component {
    ONET_COMPONENT(AudoRotate)
public:
    float speed = 10;  // degrees per second

    static void Describe(engine::Schema<AudoRotate>& s) { s.Field("speed", &AudoRotate::speed); }

protected:
    void Update(float dt) override { GetObject()->SetRotationZ(GetObject()->RotationZ() + speed * dt); }
};

}  // namespace onet
