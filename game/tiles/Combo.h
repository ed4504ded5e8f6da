#pragma once
// The combo display: the count of quick successive links and a circle that drains while the
// combo runs. When the circle is empty the combo is over.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace onet {

class Combo : public engine::Component {
    ONET_COMPONENT(Combo)
public:
    engine::Text* combo = nullptr;
    engine::Image* circleTimer = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    int currentCombo = 0;
    engine::Animator* anim = nullptr;
    float time = 0;  // since the count last rose
};

}  // namespace onet
