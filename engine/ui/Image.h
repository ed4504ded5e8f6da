#pragma once
// A picture filling the object's rectangle, with a tint and a fill amount.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Sprite.h"

namespace engine {

const std::vector<std::string>& EnumNames(FillMethod*);

class Image : public Component, public Drawable {
    ONET_COMPONENT(Image)
public:
    const Drawable* AsDrawable() const override { return this; }
    Image() { SkipFrameWork(); }
    Sprite sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool raycastTarget = true;  // catches taps, so widgets beneath it don't get them

    void Draw(DrawContext& ctx) const override;
};

}  // namespace engine
