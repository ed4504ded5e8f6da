#include "game/home/PauseMenu.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "game/ads/PlexaController.h"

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
    SetData();
    Show(pausePanel, true);
    Show(shopPanel, false);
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
        if (swapsHintsObj) swapsHintsObj->SetAnchoredPosition({kGroupX, row.y});
        return;
    }
}

void PauseMenu::ShopButton() {
    Show(pausePanel, false);
    Show(shopPanel, true);
    if (PlexaController::instance) PlexaController::instance->HideBanner();
}

void PauseMenu::BackButton() {
    Show(pausePanel, true);
    Show(shopPanel, false);
    if (PlexaController::instance) PlexaController::instance->ShowBanner();
}

}  // namespace onet
