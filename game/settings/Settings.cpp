/*
 * Moves the player's settings between the store and the static fields the game reads. Load checks
 * each stored value and fills the fields; the setters then change field and store together, so the
 * two stay in step. Text size and reduced motion also have to be handed to the engine, which
 * happens after each change to them. KeepThroughReset goes the other way, rebuilding the store
 * from the fields, so it has to run after Load.
 */
#include "game/settings/Settings.h"

#include <array>

#include "engine/anim/Motion.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/GlobalValue.h"
#include "game/settings/RelaxedPlay.h"
#include "game/text/Languages.h"

namespace onet {
namespace {

constexpr const char* kLanguage = "settingLanguage";
constexpr const char* kTextSize = "settingTextSize";
constexpr const char* kHighContrast = "settingHighContrast";
constexpr const char* kReducedMotion = "settingReducedMotion";
constexpr const char* kRelaxedClock = "settingRelaxedClock";
constexpr const char* kVibration = "settingVibration";

// A stored value from `low` to `high`, else the default with a line that names the key.
int Checked(engine::Store& prefs, const char* key, int low, int high, int fallback) {
    // A key never written is the normal first start, so it gets the default without a log line.
    if (!prefs.HasKey(key)) return fallback;
    const int value = prefs.GetInt(key, fallback);
    if (value >= low && value <= high) return value;
    engine::Log(std::string("settings: \"") + key + "\" holds " + std::to_string(value) +
                ", outside " + std::to_string(low) + " to " + std::to_string(high) + "; using " +
                std::to_string(fallback));
    return fallback;
}

// Stored switches may only be 0 or 1; a stored 2 is logged and gives the fallback.
bool CheckedSwitch(engine::Store& prefs, const char* key, bool fallback) {
    return Checked(prefs, key, 0, 1, fallback ? 1 : 0) == 1;
}

void Write(engine::Store& prefs, const char* key, bool on) {
    prefs.SetInt(key, on ? 1 : 0);
}

// What the engine draws and moves by.
void HandToEngine() {
    engine::SetReducedMotion(Settings::reducedMotion);
    // A growth of 1 restores normal size, so switching large text off needs this call too.
    engine::Text::SetGrowth(Settings::largeText ? Settings::kLargeTextGrowth : 1);
}

}  // namespace

void Settings::Load(engine::Store& prefs, bool systemReducedMotion) {
    GlobalValue::isMusic = CheckedSwitch(prefs, "isMusic", true);
    GlobalValue::isSound = CheckedSwitch(prefs, "isSound", true);
    // The upper bound is the count itself, as 0 is taken by the system's choice: with nine
    // languages, 9 is the last one and 10 falls back to 0.
    language = Checked(prefs, kLanguage, 0, static_cast<int>(LanguageCodes().size()), 0);
    largeText = Checked(prefs, kTextSize, 0, 1, 0) == 1;
    highContrast = CheckedSwitch(prefs, kHighContrast, false);
    // The system's wish is only the fallback, so a stored 0 keeps motion on even when the system
    // asks for less.
    reducedMotion = CheckedSwitch(prefs, kReducedMotion, systemReducedMotion);
    reducedMotionChosen = prefs.HasKey(kReducedMotion);
    relaxedClock = CheckedSwitch(prefs, kRelaxedClock, false);
    vibration = CheckedSwitch(prefs, kVibration, false);
    HandToEngine();
}

// The reset clears progress; the way the player set the game up is not progress.
void Settings::KeepThroughReset(engine::Store& prefs) {
    engine::SavePoint save(prefs);
    // Only values that differ from Load's fallbacks are written, as a missing key already reads as
    // the default. Changing a fallback there means changing the matching test here.
    if (!GlobalValue::isMusic) prefs.SetInt("isMusic", 0);
    if (!GlobalValue::isSound) prefs.SetInt("isSound", 0);
    if (language != 0) prefs.SetInt(kLanguage, language);
    if (largeText) Write(prefs, kTextSize, true);
    if (highContrast) Write(prefs, kHighContrast, true);
    // Either way: a choice against the system's wish is still a choice.
    if (reducedMotionChosen) Write(prefs, kReducedMotion, reducedMotion);
    if (relaxedClock) Write(prefs, kRelaxedClock, true);
    if (vibration) Write(prefs, kVibration, true);
}

// Leaves the language on screen alone; the caller passes ChosenLanguage on to the engine.
void Settings::SetLanguage(engine::Store& prefs, int choice) {
    language = choice;
    prefs.SetInt(kLanguage, choice);
}
void Settings::SetLargeText(engine::Store& prefs, bool on) {
    largeText = on;
    prefs.SetInt(kTextSize, on ? 1 : 0);
    HandToEngine();
}
// Needs no hand-over to the engine: HighContrastLook reads the field every frame.
void Settings::SetHighContrast(engine::Store& prefs, bool on) {
    highContrast = on;
    Write(prefs, kHighContrast, on);
}
void Settings::SetReducedMotion(engine::Store& prefs, bool on) {
    reducedMotion = on;
    reducedMotionChosen = true;
    Write(prefs, kReducedMotion, on);
    HandToEngine();
}
// Relaxed levels were never saved; once relaxed play ends, the saved progress is the player's.
void Settings::SetRelaxedClock(engine::Store& prefs, bool on) {
    relaxedClock = on;
    Write(prefs, kRelaxedClock, on);
    if (!on) ForgetRelaxedProgress();
}
void Settings::SetVibration(engine::Store& prefs, bool on) {
    vibration = on;
    Write(prefs, kVibration, on);
}

std::optional<std::string> Settings::ChosenLanguage() {
    // Keeps the index below in range: 0 would read place -1, while choice 3 reads place 2.
    if (language < 1 || language > static_cast<int>(LanguageCodes().size())) return std::nullopt;
    return LanguageCodes()[language - 1];
}

// Leaves the store, systemLanguage and the music and sound switches as they are.
void Settings::ResetSession() {
    language = 0;
    largeText = highContrast = reducedMotion = relaxedClock = vibration = false;
    reducedMotionChosen = false;
    ForgetRelaxedProgress();
    HandToEngine();
}

}  // namespace onet
