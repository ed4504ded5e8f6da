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
    // A name in the string table: the label shows its text in the player's language.
    std::string key;
    float fontSize = 40;  // layout units
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    void Draw(DrawContext& ctx) const override;
    std::string Validate() const override;
    // Takes the key's text in the chosen language; a label without a key keeps its text.
    void ApplyKey();
    // Large text: every label's line height grows up to this factor where its box has room.
    static void SetGrowth(float growth);
    static float Growth();

protected:
    void Awake() override { ApplyKey(); }
};

}  // namespace engine
