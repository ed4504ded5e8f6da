#include "game/settings/HighContrastLook.h"

#include "engine/data/Schema.h"
#include "game/settings/Settings.h"

namespace onet {

ONET_TYPE_TABLE(HighContrastLook)

void HighContrastLook::Describe(engine::Schema<HighContrastLook>& s) {
    s.Field("image", &HighContrastLook::image)
        .Field("strongSprite", &HighContrastLook::strongSprite)
        .Field("darkColor", &HighContrastLook::darkColor)
        .Field("useDarkColor", &HighContrastLook::useDarkColor);
}

void HighContrastLook::Awake() {
    if (!image) image = GetObject()->GetComponent<engine::Image>();
    if (!image) return;
    ownSprite_ = image->sprite;
    ownColor_ = image->color;
}

// Checked every frame, so a change on the settings panel shows at once wherever it is made.
// Only the object's own picture is swapped: a tile's picked face stays as the tile sets it.
void HighContrastLook::Update(float) {
    if (!image) return;
    const bool strong = Settings::highContrast;
    if (strongSprite.IsSet()) {
        if (strong && image->sprite == ownSprite_) image->sprite = strongSprite;
        if (!strong && image->sprite == strongSprite) image->sprite = ownSprite_;
    }
    if (useDarkColor) image->color = strong ? darkColor : ownColor_;
}

}  // namespace onet
