#include "game/tiles/Combo.h"

#include <string>

#include "engine/data/Schema.h"
#include "game/control/GameManager.h"

namespace onet {

void Combo::Awake() {
    anim = GetObject()->GetComponent<engine::Animator>();
}

// The display is shown afresh for every combo of two or more; it counts from nothing each time.
void Combo::OnEnable() {
    currentCombo = 0;
    time = 0;
}

void Combo::Update(float dt) {
    GameManager* gm = GameManager::Instance;
    time += dt;
    if (gm && combo) combo->text = std::to_string(gm->Combo);
    if (gm && currentCombo < gm->Combo) {
        time = 0;
        currentCombo = gm->Combo;
        if (anim) anim->SetTrigger("combo");
    }
    const float comboTime = gm ? gm->comboTime : 2.0f;
    const float fill = comboTime > 0 ? engine::Clamp01(1 - time / comboTime) : 0;
    if (circleTimer) circleTimer->fillAmount = fill;
    // A link within comboTime of the last rise keeps the combo going; otherwise it ends here.
    if (fill == 0 && gm) gm->Combo = 0;
}

ONET_TYPE_TABLE(Combo)

void Combo::Describe(engine::Schema<Combo>& s) {
    s.Field("combo", &Combo::combo).Field("circleTimer", &Combo::circleTimer);
}

}  // namespace onet
