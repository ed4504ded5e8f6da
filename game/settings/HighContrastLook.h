#pragma once
// High contrast on the board: on a tile, its face drawn with a strong dark edge; on the
// board's background, a darker colour. The object's own look comes back when the setting
// is turned off, also in the middle of a level (the settings open from the pause panel).
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"

namespace onet {

class HighContrastLook : public engine::Component {
    ONET_COMPONENT(HighContrastLook)
public:
    engine::Image* image = nullptr;
    engine::Sprite strongSprite;  // unset: the picture stays
    engine::Color darkColor{0, 0, 0, 1};
    bool useDarkColor = false;  // else the tint stays

protected:
    void Awake() override;
    void Update(float) override;

private:
    engine::Sprite ownSprite_;
    engine::Color ownColor_;
};

}  // namespace onet
