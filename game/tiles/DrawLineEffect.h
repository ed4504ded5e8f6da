#pragma once
// The link's path as up to three straight lines, one per segment, read from the board when the
// effect is switched on; after `duration` the effect parks itself under the board's
// "EffectContainer", switched off.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/LineRenderer.h"

namespace onet {

class DrawLineEffect : public engine::Component {
    ONET_COMPONENT(DrawLineEffect)
public:
    engine::Color material;  // the look of the three lines
    engine::LineRenderer* lr1 = nullptr;
    engine::LineRenderer* lr2 = nullptr;
    engine::LineRenderer* lr3 = nullptr;
    float duration = 0.5f;  // seconds
    float width = 0.2f;     // world units, the same at both ends

    // Shows the board's last link: one line per segment, the others off.
    void DrawLine();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Hide();
};

}  // namespace onet
