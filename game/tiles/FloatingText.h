#pragma once
// The label of a floating score text. Its fade is the template's animation; its rise is the
// template's mover, aimed `rise` above the place the text was put.
#include "engine/anim/Motion.h"
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"
#include "game/tiles/Moving.h"

namespace onet {

class FloatingText : public engine::Component {
    ONET_COMPONENT(FloatingText)
public:
    engine::Text* floatingText = nullptr;
    float rise = 0.8f;  // world units

    void SetText(const std::string& text, engine::Color color) {
        if (!floatingText) return;
        floatingText->color = color;
        floatingText->text = text;
    }

protected:
    // The text is put in place after it was made, so the rise is aimed on its first frame.
    void Start() override {
        auto* mover = GetObject()->GetComponent<Moving>();
        // With reduced motion the score shows where it was scored and fades there.
        if (!mover || rise == 0 || engine::ReducedMotion()) return;
        mover->Init(GetObject()->WorldPosition() + engine::Vec3{0, rise, 0});
        mover->SetEnabled(true);
    }
};

}  // namespace onet
