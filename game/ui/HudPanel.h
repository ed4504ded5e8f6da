#pragma once
// One of the display's panels over the play screen: the top panel or the bottom bar. The
// board keeps its tiles between them. The top panel places itself for the screen's shape:
// lower on wider screens, and back where the display put it when the screen grows tall again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScreenWatch.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Widget.h"

namespace onet {

enum class PanelEdge { Top = 0, Bottom = 1 };
const std::vector<std::string>& EnumNames(PanelEdge*);

class HudPanel : public engine::Component {
    ONET_COMPONENT(HudPanel)
public:
    PanelEdge edge = PanelEdge::Top;

    // Where the panel stands on the current screen, in world units. A panel that has not
    // placed itself for this screen yet does so first: the board asks while it is built,
    // before the panel's own frame may have come.
    engine::WorldRect PlacedRect();

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void PlaceForScreen();

    bool placed_ = false;
    bool moved_ = false;
    engine::ScreenWatch screen_;
    // Where the display put the panel, before any screen shape moved it.
    engine::Vec2 displayAt_;
    engine::Vec3 displayScale_;
};

}  // namespace onet
