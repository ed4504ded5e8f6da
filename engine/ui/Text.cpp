/*
 * Draws a label and keeps its text in step with its key. ApplyKey overwrites `text` when the label
 * wakes and when the language changes; Draw only reads the result and queues it, with the line
 * growth all labels share.
 */
#include "engine/ui/Text.h"

#include "engine/data/Schema.h"
#include "engine/ui/Language.h"
#include "engine/ui/Widget.h"

namespace engine {

const std::vector<std::string>& EnumNames(TextAlign*) {
    static const std::vector<std::string> names = {"Left", "Center", "Right"};
    return names;
}

void Text::Draw(DrawContext& ctx) const {
    if (text.empty()) return;
    const Object& o = *GetObject();
    WorldRect r = WorldRectOf(o);
    Color c = color;
    // The alphas multiply: 0.8 in the colour, 0.5 in the context and 0.5 from animations give 0.2.
    c.a *= ctx.alpha * VisualAlphaOf(o);
    if (c.a <= 0.001f) return;
    Vec2 scale = o.WorldScale();
    float anim = 1;
    // The rectangle already includes the animation scale, the font size does not. Only the
    // vertical factors count: size 40 under a parent at 0.5 draws at 20.
    for (const Object* p = &o; p; p = p->Parent()) anim *= p->visualScale.y;
    ctx.list.items.push_back(
        DrawText{r.center, r.size, text, fontSize * scale.y * anim, c, align, bold, Growth()});
}

namespace {
float growth = 1;
}
void Text::SetGrowth(float g) {
    growth = g;
}
float Text::Growth() {
    return growth;
}

std::string Text::Validate() const {
    const StringTable* table = ActiveStringTable();
    // Without a table there is nothing to check a key against, so it passes.
    if (key.empty() || !table || table->Has(key)) return {};
    return "\"key\": the string table has no text \"" + key + "\"";
}

void Text::ApplyKey() {
    if (!key.empty()) text = Translate(key);
}

ONET_TYPE_TABLE(Text)

void Text::Describe(Schema<Text>& s) {
    s.Field("text", &Text::text)
        .Field("key", &Text::key)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("align", &Text::align)
        .Field("bold", &Text::bold);
}

}  // namespace engine
