/*
 * Turns the object's rectangle, tint and fill into one quad on the draw list, combining what it
 * inherits from the objects above it.
 */
#include "engine/ui/Image.h"

#include "engine/data/Schema.h"
#include "engine/ui/Widget.h"

namespace engine {

const std::vector<std::string>& EnumNames(FillMethod*) {
    static const std::vector<std::string> names = {"None", "Horizontal", "Radial"};
    return names;
}

void Image::Draw(DrawContext& ctx) const {
    const Object& o = *GetObject();
    WorldRect r = WorldRectOf(o);
    Color c = color;
    // Opacities multiply: a tint of 0.5 in a context of 0.5 draws at 0.25 when the object's own
    // visual alpha is 1. Nearly invisible or empty quads are dropped below.
    c.a *= ctx.alpha * VisualAlphaOf(o);
    if (c.a <= 0.001f || r.size.x <= 0 || r.size.y <= 0) return;
    float rotation = 0;
    // The quad carries one angle, so the turns of the object and all its ancestors are added up.
    for (const Object* p = &o; p; p = p->Parent()) rotation += p->RotationZ() + p->visualRotation;
    ctx.list.items.push_back(
        DrawQuad{r.center, r.size, rotation, sprite, c, fillMethod, Clamp01(fillAmount)});
}

ONET_TYPE_TABLE(Image)

void Image::Describe(Schema<Image>& s) {
    s.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
}

}  // namespace engine
