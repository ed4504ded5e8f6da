#pragma once
// A text label inside the object's rectangle.
#include "engine/core/Component.h"
#include "engine/data/Schema.h"
#include "engine/gfx/Drawable.h"

namespace engine {

const std::vector<std::string>& EnumNames(TextAlign*);

class Text : public Component, public Drawable {
    ONET_COMPONENT(Text)
public:
    Text() { SkipFrameWork(); }
    std::string text;
    float fontSize = 40;  // layout units
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    static void Describe(Schema<Text>& s) {
        s.Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("color", &Text::color)
            .Field("align", &Text::align)
            .Field("bold", &Text::bold);
    }
    void Draw(DrawContext& ctx) const override;
};

}  // namespace engine
