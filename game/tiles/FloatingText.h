#pragma once
// The label of a floating score text; its rise and fade are the template's animation.
#include "engine/core/Component.h"
#include "engine/data/Schema.h"
#include "engine/ui/Text.h"

namespace onet {

class FloatingText : public engine::Component {
    ONET_COMPONENT(FloatingText)
public:
    engine::Text* floatingText = nullptr;

    static void Describe(engine::Schema<FloatingText>& s) { s.Field("floatingText", &FloatingText::floatingText); }
    void SetText(const std::string& text, engine::Color color) {
        if (!floatingText) return;
        floatingText->color = color;
        floatingText->text = text;
    }
};

}  // namespace onet
