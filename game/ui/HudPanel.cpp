/*
 * Moves a top panel to the height its screen shape gives and puts it back when no shape applies.
 * Awake, the per-frame check and PlacedRect all lead to PlaceForScreen, so whichever comes first
 * records the original position and scale.
 */
#include "game/ui/HudPanel.h"

#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "game/board/ScreenShapes.h"

namespace onet {

const std::vector<std::string>& EnumNames(PanelEdge*) {
    static const std::vector<std::string> names = {"Top", "Bottom"};
    return names;
}

ONET_TYPE_TABLE(HudPanel)

void HudPanel::Describe(engine::Schema<HudPanel>& s) {
    s.Field("edge", &HudPanel::edge);
}

void HudPanel::Awake() {
    PlaceForScreen();
}

void HudPanel::Update(float) {
    if (screen_.Changed(*GetWorld())) PlaceForScreen();
}

engine::WorldRect HudPanel::PlacedRect() {
    if (!placed_ || screen_.Changed(*GetWorld())) PlaceForScreen();
    return engine::WorldRectOf(*GetObject(), false);
}

void HudPanel::PlaceForScreen() {
    engine::Object& panel = *GetObject();
    // Recorded once, before any move: on a later call the panel may already stand at a shape's
    // height, and saving that would lose the way back.
    if (!placed_) {
        displayAt_ = panel.Rect().anchoredPosition;
        displayScale_ = panel.LocalScale();
        placed_ = true;
    }
    screen_.Seen(*GetWorld());
    if (edge != PanelEdge::Top) return;
    const ScreenShape* shape = ShapeFor(ScreenRatio(*GetWorld()));
    // A popUpY of 0 means the shape leaves the panel where it was.
    if (shape && shape->popUpY != 0) {
        panel.SetAnchoredPosition({0, shape->popUpY});
        panel.SetLocalScale({1, 1, 1});
        moved_ = true;
    } else if (moved_) {
        panel.SetAnchoredPosition(displayAt_);
        panel.SetLocalScale(displayScale_);
        moved_ = false;
    }
}

}  // namespace onet
