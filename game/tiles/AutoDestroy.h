#pragma once
// Removes a short-lived effect object a fixed time after it was made.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/data/TypeTable.h"

namespace onet {

class AutoDestroy : public engine::Component {
    ONET_COMPONENT(AutoDestroy)
public:
    float destroyAfterTime = 3;  // seconds

protected:
    void Awake() override { GetWorld()->Destroy(GetObject(), destroyAfterTime); }
};

}  // namespace onet
