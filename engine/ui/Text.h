#pragma once
// A text label inside the object's rectangle.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Drawable.h"

namespace engine {

const std::vector<std::string>& EnumNames(TextAlign*);

class Text : public Component, public Drawable {
    ONET_COMPONENT(Text)
public:
    const Drawable* AsDrawable() const override { return this; }
    Text() { SkipFrameWork(); }
    std::string text;
    float fontSize = 40;  // layout units
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    void Draw(DrawContext& ctx) const override;
};

}  // namespace engine
