#include "game/ui/GUI_Success.h"

#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/ui/Language.h"
#include "engine/ui/Text.h"
#include "game/ui/UI_StarsManager.h"

namespace onet {

ONET_TYPE_TABLE(GUI_Success)

void GUI_Success::Describe(engine::Schema<GUI_Success>& s) {
    s.Field("Star1", &GUI_Success::Star1)
        .Field("Star2", &GUI_Success::Star2)
        .Field("Star3", &GUI_Success::Star3)
        .Field("colorEnable", &GUI_Success::colorEnable)
        .Field("colorDisable", &GUI_Success::colorDisable)
        .Field("swapReward", &GUI_Success::swapReward)
        .Field("hintsReward", &GUI_Success::hintsReward);
}

void GUI_Success::Tint(engine::Image* star, engine::Color color) const {
    if (star) star->color = color;
}

namespace {
// "+1 HINT", or the many form with the count in place of {n}, in the player's language.
std::string RewardText(const std::string& what, int granted) {
    if (granted == 1) return engine::Translate("reward." + what);
    std::string text = engine::Translate("reward." + what + "s");
    if (auto at = text.find("{n}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(granted));
    return text;
}
}  // namespace

// A notice says what the counts gained, and shows only when they gained something. Its text
// is filled here, so the label's own key must not put "+1" back when it first shows.
void GUI_Success::Announce(engine::CanvasGroup* notice, int granted, const std::string& what) {
    if (!notice || granted <= 0) return;
    notice->alpha = 1;
    if (auto* label = notice->GetObject()->GetComponentInChildren<engine::Text>(true)) {
        label->key.clear();
        label->text = RewardText(what, granted);
    }
}

void GUI_Success::OnEnable() {
    if (filled_) return;
    filled_ = true;
    Tint(Star3, colorDisable);
    Tint(Star2, colorDisable);
    Tint(Star1, colorDisable);
    UI_StarsManager* stars = GetWorld()->FindObjectOfType<UI_StarsManager>();
    int numberStar = stars ? stars->numberStar() : 0;
    if (numberStar == 2) {
        Tint(Star2, colorEnable);
        Tint(Star1, colorEnable);
    } else if (numberStar == 3) {
        Tint(Star3, colorEnable);
        Tint(Star2, colorEnable);
        Tint(Star1, colorEnable);
        Announce(swapReward, stars->swapsGranted(), "swap");
        Announce(hintsReward, stars->hintsGranted(), "hint");
    } else {
        // Even a level won without a star shows the first one lit.
        Tint(Star1, colorEnable);
    }
}

}  // namespace onet
