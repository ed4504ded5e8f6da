/*
 * Runs the settings panel, whose rows each change one setting and then redraw the value labels.
 * Open and Close only switch the object on and off; OnEnable fills the labels. Most switches go
 * through Turn to a setter of Settings, while music and sound are passed to the screen that is
 * showing. ShowValues reads the current settings back, so it has to run after the change.
 */
#include "game/settings/SettingsPanel.h"

#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "engine/ui/Language.h"
#include "game/home/HomeMenu.h"
#include "game/progress/GlobalValue.h"
#include "game/settings/Settings.h"
#include "game/sound/SoundManager.h"
#include "game/teach/TeachingKeys.h"
#include "game/text/Languages.h"
#include "game/ui/MenuManager.h"

namespace onet {
namespace {

void Click() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
}

void Show(engine::Text* label, const std::string& key) {
    // A row whose label is not set is skipped, so a panel may leave rows out.
    if (label) label->text = engine::Translate(key);
}

void ShowSwitch(engine::Text* label, bool on) {
    Show(label, on ? "settings.on" : "settings.off");
}

}  // namespace

ONET_TYPE_TABLE(SettingsPanel)

void SettingsPanel::Describe(engine::Schema<SettingsPanel>& s) {
    s.Field("music", &SettingsPanel::music)
        .Field("sound", &SettingsPanel::sound)
        .Field("language", &SettingsPanel::language)
        .Field("textSize", &SettingsPanel::textSize)
        .Field("contrast", &SettingsPanel::contrast)
        .Field("motion", &SettingsPanel::motion)
        .Field("relaxed", &SettingsPanel::relaxed)
        .Field("vibration", &SettingsPanel::vibration)
        .Field("tips", &SettingsPanel::tips)
        .Method("Open", &SettingsPanel::Open)
        .Method("Close", &SettingsPanel::Close)
        .Method("TurnMusic", &SettingsPanel::TurnMusic)
        .Method("TurnSound", &SettingsPanel::TurnSound)
        .Method("NextLanguage", &SettingsPanel::NextLanguage)
        .Method("TurnTextSize", &SettingsPanel::TurnTextSize)
        .Method("TurnContrast", &SettingsPanel::TurnContrast)
        .Method("TurnMotion", &SettingsPanel::TurnMotion)
        .Method("TurnRelaxed", &SettingsPanel::TurnRelaxed)
        .Method("TurnVibration", &SettingsPanel::TurnVibration)
        .Method("ShowTipsAgain", &SettingsPanel::ShowTipsAgain);
}

bool SettingsPanel::AnyOpen(const engine::World& world) {
    for (SettingsPanel* panel : world.FindObjectsOfType<SettingsPanel>())
        if (panel->GetObject()->ActiveInHierarchy()) return true;
    return false;
}

// Fills no labels itself; that is left to OnEnable.
void SettingsPanel::Open() {
    Click();
    GetObject()->SetActive(true);
}

void SettingsPanel::Close() {
    Click();
    GetObject()->SetActive(false);
}

void SettingsPanel::OnEnable() {
    // Cleared before ShowValues reads it, or the tips row would still say done from the last time
    // the panel was open.
    tipsForgotten_ = false;
    ShowValues();
}

// Redraws every row, not just the one pressed, because a new language changes the text of them
// all.
void SettingsPanel::ShowValues() {
    ShowSwitch(music, GlobalValue::isMusic);
    ShowSwitch(sound, GlobalValue::isSound);
    if (language) {
        // Choice 0 has no code and shows "settings.system"; the others look up "language."
        // followed by their code.
        std::optional<std::string> chosen = Settings::ChosenLanguage();
        language->text = engine::Translate(chosen ? "language." + *chosen : "settings.system");
    }
    Show(textSize, Settings::largeText ? "settings.large" : "settings.normal");
    ShowSwitch(contrast, Settings::highContrast);
    ShowSwitch(motion, Settings::reducedMotion);
    ShowSwitch(relaxed, Settings::relaxedClock);
    ShowSwitch(vibration, Settings::vibration);
    Show(tips, tipsForgotten_ ? "settings.tipsDone" : "settings.tipsAgain");
}

// The screen's own switches, so its music and sound icons follow.
void SettingsPanel::TurnMusic() {
    // The home screen is tried first, then the menu manager. With neither present nothing is
    // switched, and the labels show the same values again.
    if (auto* home = GetWorld()->FindObjectOfType<HomeMenu>())
        home->TurnMusic();
    else if (MenuManager::Instance)
        MenuManager::Instance->TurnMusic();
    ShowValues();
}

void SettingsPanel::TurnSound() {
    if (auto* home = GetWorld()->FindObjectOfType<HomeMenu>())
        home->TurnSound();
    else if (MenuManager::Instance)
        MenuManager::Instance->TurnSound();
    ShowValues();
}

// The system's language, then each shipped one in turn; every label changes at once.
void SettingsPanel::NextLanguage() {
    Click();
    const int count = static_cast<int>(LanguageCodes().size());
    // One more step than there are languages, for the system's own: with nine, choice 8 goes to 9,
    // and 9 goes to (9 + 1) % 10 = 0.
    Settings::SetLanguage(engine::StoreOf(*GetWorld()), (Settings::language + 1) % (count + 1));
    // Runs after the choice is stored, since ChosenLanguage reads it, and before ShowValues, which
    // translates into the language set here. Choice 0 falls back to the system's language.
    engine::SetLanguage(Settings::ChosenLanguage().value_or(Settings::systemLanguage), GetWorld());
    ShowValues();
}

// The caller passes the setting's present value and the setter gets its opposite, so `set` must
// update the field ShowValues reads.
void SettingsPanel::Turn(void (*set)(engine::Store&, bool), bool now) {
    Click();
    set(engine::StoreOf(*GetWorld()), !now);
    ShowValues();
}

void SettingsPanel::TurnTextSize() {
    Turn(&Settings::SetLargeText, Settings::largeText);
}
void SettingsPanel::TurnContrast() {
    Turn(&Settings::SetHighContrast, Settings::highContrast);
}
void SettingsPanel::TurnMotion() {
    Turn(&Settings::SetReducedMotion, Settings::reducedMotion);
}
void SettingsPanel::TurnRelaxed() {
    // Switching off also drops the levels held from relaxed play, through SetRelaxedClock.
    Turn(&Settings::SetRelaxedClock, Settings::relaxedClock);
}
void SettingsPanel::TurnVibration() {
    Turn(&Settings::SetVibration, Settings::vibration);
}

void SettingsPanel::ShowTipsAgain() {
    Click();
    ForgetTeaching(engine::StoreOf(*GetWorld()));
    // Only changes the row's text to done; it lasts until the panel is next enabled.
    tipsForgotten_ = true;
    ShowValues();
}

}  // namespace onet
