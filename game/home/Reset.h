#pragma once
// A button's way to clear all stored progress. Only the store is cleared: the
// game in progress and the switches held in memory stay as they are.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class Reset : public engine::Component {
    ONET_COMPONENT(Reset)
public:
    void ResetAll();
};

}  // namespace onet
