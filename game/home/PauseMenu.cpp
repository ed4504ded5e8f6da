#include "game/home/PauseMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/ui/Canvas.h"
#include "game/ads/PlexaController.h"
#include "game/ui/HudPanel.h"

namespace onet {
namespace {

struct RatioRow {
    double above;  // the screen's height / width must be strictly greater
    const char* label;
    float y;
};

// Tried top to bottom; the first row that holds wins. Nothing sits between 1.901
// and 2.101: "9:18" covers all of it.
constexpr RatioRow kRatioTable[] = {
    {2.301, "9:21", 670}, {2.201, "9:20", 670}, {2.101, "9:19", 670}, {1.901, "9:18", 670},
    {1.801, "9:17", 670}, {1.701, "9:16", 670}, {1.601, "3:5", 620},  {1.501, "10:16", 590},
    {1.401, "2:3", 555},  {1.301, "3:4", 490},
};

constexpr float kGroupX = -300;
constexpr float kGapBelowTopPanel = 0.2f;  // world units
// The group's place inside the pause face, as fractions of the face: left of RESUME (the
// slot's width and its margin from the face's left edge), its centre at RESUME's height.
constexpr float kFoldedSlotWidth = 0.26f;
constexpr float kFoldedSlotMargin = 0.025f;
constexpr float kFoldedSlotHeight = 0.2f;

void Show(engine::Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

ONET_TYPE_TABLE(PauseMenu)

void PauseMenu::Describe(engine::Schema<PauseMenu>& s) {
    s.Field("swapsHintsObj", &PauseMenu::swapsHintsObj)
        .Field("pausePanel", &PauseMenu::pausePanel)
        .Field("shopPanel", &PauseMenu::shopPanel)
        .Method("SetData", &PauseMenu::SetData)
        .Method("ShopButton", &PauseMenu::ShopButton)
        .Method("BackButton", &PauseMenu::BackButton);
}

void PauseMenu::OnEnable() {
    screen_.Seen(*GetWorld());
    Show(pausePanel, true);
    Show(shopPanel, false);
    SetData();
}

void PauseMenu::Update(float) {
    if (screen_.Changed(*GetWorld())) SetData();
}

// A square or landscape screen matches no row: nothing is logged and the group stays put.
void PauseMenu::SetData() {
    engine::World* world = GetWorld();
    float ratio =
        static_cast<float>(world->PlayAreaHeight()) / static_cast<float>(world->PlayAreaWidth());
    for (const RatioRow& row : kRatioTable) {
        if (!(static_cast<double>(ratio) > row.above)) continue;
        engine::Log(row.label);
        if (!swapsHintsObj) return;
        swapsHintsObj->SetAnchoredPosition({kGroupX, row.y});
        swapsHintsObj->SetLocalScale({1, 1, 1});
        KeepBelowTopPanel();
        folded_ = OverlapsFace();
        if (folded_) FoldIntoFace();
        Show(swapsHintsObj, !(folded_ && shopPanel && shopPanel->ActiveSelf()));
        return;
    }
}

// The table's heights were made for a score card of its own; the display's top panel stands
// lower on many screens, and the group must never cover the score or the clock.
void PauseMenu::KeepBelowTopPanel() {
    if (!swapsHintsObj) return;
    for (HudPanel* panel : GetWorld()->FindObjectsOfType<HudPanel>()) {
        if (panel->edge != PanelEdge::Top) continue;
        const engine::WorldRect top = panel->PlacedRect();
        const engine::WorldRect group = engine::WorldRectOf(*swapsHintsObj, false);
        const float topBottom = top.center.y - top.size.y / 2;
        const float groupTop = group.center.y + group.size.y / 2;
        const float overlap = groupTop - (topBottom - kGapBelowTopPanel);
        if (overlap <= 0) return;
        engine::Vec2 at = swapsHintsObj->Rect().anchoredPosition;
        at.y -= overlap / engine::Canvas::kWorldPerLayout;
        swapsHintsObj->SetAnchoredPosition(at);
        return;
    }
}

bool PauseMenu::OverlapsFace() const {
    if (!pausePanel) return false;
    const engine::WorldRect group = engine::WorldRectOf(*swapsHintsObj, false);
    const engine::WorldRect face = engine::WorldRectOf(*pausePanel, false);
    return std::abs(group.center.y - face.center.y) * 2 < group.size.y + face.size.y;
}

// Wide screens leave no room between the top panel and the pause face: the group goes into
// the face, made smaller, in the free space left of RESUME, between the title and the row of
// round buttons.
void PauseMenu::FoldIntoFace() {
    const engine::WorldRect face = engine::WorldRectOf(*pausePanel, false);
    const engine::WorldRect group = engine::WorldRectOf(*swapsHintsObj, false);
    const float left = face.center.x - face.size.x / 2;
    const float slotWidth = face.size.x * kFoldedSlotWidth;
    const float scale = std::min(1.0f, slotWidth / group.size.x);
    const engine::Vec2 aim = {left + face.size.x * kFoldedSlotMargin + slotWidth / 2,
                              face.center.y + face.size.y * kFoldedSlotHeight};
    engine::Vec2 at = swapsHintsObj->Rect().anchoredPosition;
    at.x += (aim.x - group.center.x) / engine::Canvas::kWorldPerLayout;
    at.y += (aim.y - group.center.y) / engine::Canvas::kWorldPerLayout;
    swapsHintsObj->SetAnchoredPosition(at);
    swapsHintsObj->SetLocalScale({scale, scale, 1});
}

// Folded into the face, the group would cover the shop's face: it leaves with the pause face.
void PauseMenu::ShopButton() {
    Show(pausePanel, false);
    Show(shopPanel, true);
    if (folded_) Show(swapsHintsObj, false);
    if (PlexaController::instance) PlexaController::instance->HideBanner();
}

void PauseMenu::BackButton() {
    Show(pausePanel, true);
    Show(shopPanel, false);
    Show(swapsHintsObj, true);
    if (PlexaController::instance) PlexaController::instance->ShowBanner();
}

}  // namespace onet
