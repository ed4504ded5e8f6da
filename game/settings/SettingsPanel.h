#pragma once
// The settings panel, opened from the home screen and from the pause panel: each row is a
// button that changes one setting and shows its value; the back button (and Escape) closes
// it. Opened from the pause panel, the game stays paused under it.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

namespace onet {

class SettingsPanel : public engine::Component {
    ONET_COMPONENT(SettingsPanel)
public:
    // The value label of each row.
    engine::Text* music = nullptr;
    engine::Text* sound = nullptr;
    engine::Text* language = nullptr;
    engine::Text* textSize = nullptr;
    engine::Text* contrast = nullptr;
    engine::Text* motion = nullptr;
    engine::Text* relaxed = nullptr;
    engine::Text* vibration = nullptr;
    engine::Text* tips = nullptr;

    void Open();
    void Close();
    void TurnMusic();
    void TurnSound();
    void NextLanguage();
    void TurnTextSize();
    void TurnContrast();
    void TurnMotion();
    void TurnRelaxed();
    void TurnVibration();
    void ShowTipsAgain();

    // Whether a settings panel is open on the screen.
    static bool AnyOpen(const engine::World& world);

protected:
    void OnEnable() override;

private:
    void ShowValues();
    // Flips a switch of Settings from `now` and shows it.
    void Turn(void (*set)(engine::Store&, bool), bool now);
    bool tipsForgotten_ = false;
};

}  // namespace onet
