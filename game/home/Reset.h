#pragma once
// A button's way to clear all stored progress. Only the store is cleared: the
// game in progress and the switches held in memory stay as they are.
#include "engine/core/Component.h"
#include "engine/data/Schema.h"

namespace onet {

class Reset : public engine::Component {
    ONET_COMPONENT(Reset)
public:
    static void Describe(engine::Schema<Reset>& s) { s.Method("ResetAll", &Reset::ResetAll); }

    void ResetAll();
};

}  // namespace onet
