#pragma once
// The link's path as one line through all its points, the lightning; its look is the line's.
// Read from the board when the effect is switched on; half a second later the effect parks
// itself under the board's "EffectContainer", switched off.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/LineRenderer.h"

namespace onet {

class EffectLighning : public engine::Component {
    ONET_COMPONENT(EffectLighning)
public:
    engine::LineRenderer* lightning = nullptr;

    // Puts the board's last link into the lightning line, as it is: no added bends.
    void CreateEffect();

protected:
    void OnEnable() override;

private:
    engine::Routine Hide();
};

}  // namespace onet
