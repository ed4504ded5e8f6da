#pragma once
// The player's settings, kept in the store as whole numbers so that they come back in the
// next session and survive the home screen's reset. Each one is read once when a session
// starts; a stored value outside its range reads as the setting's default, with one log
// line naming the key. The music and sound switches are GlobalValue's ("isMusic",
// "isSound"); the rest live here.
#include <optional>
#include <string>

#include "engine/store/Store.h"

namespace onet {

struct Settings {
    // "settingLanguage": 0 follows the system's languages; 1 to 9 is a language of
    // LanguageCodes() by its place counted from 1 (1 English … 9 Russian).
    static inline int language = 0;
    // The language the system asks for (the desktop's locale, the browser's list), which
    // "follow the system" goes back to.
    static inline std::string systemLanguage = "en";
    static inline bool largeText = false;            // "settingTextSize": 0 normal, 1 large
    static inline bool highContrast = false;         // "settingHighContrast": 0 off, 1 on
    static inline bool reducedMotion = false;        // "settingReducedMotion": 0 off, 1 on
    static inline bool reducedMotionChosen = false;  // stored, not taken from the system
    static inline bool relaxedClock = false;         // "settingRelaxedClock": 0 off, 1 on
    static inline bool vibration = false;            // "settingVibration": 0 off, 1 on

    // The level clock runs at this share of real time in relaxed play.
    static constexpr float kRelaxedClockRate = 0.5f;
    // Line heights of large text, where the label's box has room for them.
    static constexpr float kLargeTextGrowth = 1.25f;

    // Reads every setting, music and sound included, and hands the look and the motion to
    // the engine. `systemReducedMotion` is what the system asks for (the page's
    // prefers-reduced-motion) while the player has not chosen.
    static void Load(engine::Store& prefs, bool systemReducedMotion = false);
    // Writes every setting the player has changed from its default back after the store
    // was cleared.
    static void KeepThroughReset(engine::Store& prefs);

    static void SetLanguage(engine::Store& prefs, int choice);
    static void SetLargeText(engine::Store& prefs, bool on);
    static void SetHighContrast(engine::Store& prefs, bool on);
    static void SetReducedMotion(engine::Store& prefs, bool on);
    static void SetRelaxedClock(engine::Store& prefs, bool on);
    static void SetVibration(engine::Store& prefs, bool on);

    // The language code the stored choice names; none while it follows the system.
    static std::optional<std::string> ChosenLanguage();
    // The clock's share of frame time: 1, or kRelaxedClockRate in relaxed play.
    static float ClockRate() { return relaxedClock ? kRelaxedClockRate : 1; }

    // Back to a fresh process (tests).
    static void ResetSession();
};

}  // namespace onet
