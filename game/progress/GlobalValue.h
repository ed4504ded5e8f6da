#pragma once
// What the home screen hands to the play screen for the life of the process,
// and each mode's stored progress. A key is the mode name directly followed by
// its suffix ("Reach", "CurrentScore", "HighScore", "HINT", "SWAP", "isWatchVideoAds").
// The music and sound switches are kept too, under "isMusic" and "isSound" (1 on, 0 off),
// so that they come back as the player left them; Settings reads them with the other
// settings when a session starts. Each read and write names the store: the
// one handed to the caller's world (engine::StoreOf).
#include <string>

#include "engine/store/Store.h"
#include "game/common/GameTypes.h"

namespace onet {

struct GlobalValue {
    static inline GameMode gameMode = GameMode::ClassicEasy;
    static inline bool isSound = true;
    static inline bool isMusic = true;
    // The level picked on the level map for the next play screen; 0 plays the mode's run.
    static inline int chosenLevel = 0;
    // The home screen opens this mode's level map when it loads (the win panel's LEVEL MAP).
    static inline bool openLevelMap = false;
    // The daily challenge being played, as YYYYMMDD (0: a mode's own levels), and a date the
    // page asked for (?daily=) that the home screen opens as soon as it is up.
    static inline int dailyDate = 0;
    static inline int dailyToOpen = 0;

    // Choosing a mode leaves the daily challenge.
    static void Mode(GameMode mode) {
        gameMode = mode;
        dailyDate = 0;
    }
    // The writes made while it lives are saved as one, all or nothing.
    static engine::SavePoint SaveTogether(engine::Store& prefs);
    // Flips a switch and keeps it in the store.
    static void TurnMusic(engine::Store& prefs);
    static void TurnSound(engine::Store& prefs);
    static int Reach(engine::Store& prefs, const std::string& name);
    static void Reach(engine::Store& prefs, const std::string& name, int level);
    static int HighScore(engine::Store& prefs, const std::string& name);
    static void HighScore(engine::Store& prefs, const std::string& name, int score);
    static int CurrentScore(engine::Store& prefs, const std::string& name);
    static void CurrentScore(engine::Store& prefs, const std::string& name, int score);
    static void ResetMode(engine::Store& prefs, const std::string& name);
    static int SWAP(engine::Store& prefs, const std::string& name);
    static void SWAP(engine::Store& prefs, const std::string& name, int swap);
    static int HINT(engine::Store& prefs, const std::string& name);
    static void HINT(engine::Store& prefs, const std::string& name, int hint);
    // Keyed by the mode of the game in progress (GameManager.GameMode).
    static bool isWatchVideoAds(engine::Store& prefs);
    static void isWatchVideoAds(engine::Store& prefs, bool watched);
    // Removes every key of every mode; the settings keep their stored state (Settings).
    static void DeleteAll(engine::Store& prefs);
    // Back to a fresh start of the process (tests).
    static void ResetSession() {
        gameMode = GameMode::ClassicEasy;
        isSound = true;
        isMusic = true;
        chosenLevel = 0;
        openLevelMap = false;
        dailyDate = 0;
        dailyToOpen = 0;
    }
};

}  // namespace onet
