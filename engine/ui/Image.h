#pragma once
// A picture filling the object's rectangle, with a tint and a fill amount.
#include "engine/core/Component.h"
#include "engine/data/Schema.h"
#include "engine/gfx/Drawable.h"

namespace engine {

const std::vector<std::string>& EnumNames(FillMethod*);

class Image : public Component, public Drawable {
    ONET_COMPONENT(Image)
public:
    Image() { SkipFrameWork(); }
    Sprite sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool raycastTarget = true;  // catches taps, so widgets beneath it don't get them

    static void Describe(Schema<Image>& s) {
        s.Field("sprite", &Image::sprite)
            .Field("color", &Image::color)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillAmount", &Image::fillAmount)
            .Field("raycastTarget", &Image::raycastTarget);
    }
    void Draw(DrawContext& ctx) const override;
};

}  // namespace engine
