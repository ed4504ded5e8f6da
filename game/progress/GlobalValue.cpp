#include "game/progress/GlobalValue.h"

#include "engine/store/Store.h"
#include "game/control/GameManager.h"
#include "game/settings/RelaxedPlay.h"
#include "game/settings/Settings.h"

namespace onet {
namespace {
std::string CurrentModeName() {
    return GameManager::Instance ? GameManager::Instance->GameMode : std::string();
}
}  // namespace

engine::SavePoint GlobalValue::SaveTogether(engine::Store& prefs) {
    return engine::SavePoint(prefs);
}

// Read when a level set starts: the moment to pick up a file that was out of reach.
int GlobalValue::Reach(engine::Store& prefs, const std::string& name) {
    prefs.Retry();
    return prefs.GetInt(name + "Reach", 1);
}

// Level 1 is a reset, which stands against any copy of the game; a level further on
// never lowers one that another copy reached.
void GlobalValue::Reach(engine::Store& prefs, const std::string& name, int level) {
    engine::SavePoint save(prefs);
    if (level == 1) {
        isWatchVideoAds(prefs, false);
        prefs.SetInt(name + "Reach", level);
    } else {
        prefs.RaiseInt(name + "Reach", level);
    }
}

int GlobalValue::HighScore(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "HighScore", 0);
}
void GlobalValue::HighScore(engine::Store& prefs, const std::string& name, int score) {
    prefs.RaiseInt(name + "HighScore", score);
}
// The score, hints and swaps belong with the level they were reached at.
int GlobalValue::CurrentScore(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "CurrentScore", 0);
}
void GlobalValue::CurrentScore(engine::Store& prefs, const std::string& name, int score) {
    prefs.SetIntWith(name + "CurrentScore", score, name + "Reach");
}

void GlobalValue::ResetMode(engine::Store& prefs, const std::string& name) {
    engine::SavePoint save(prefs);
    Reach(prefs, name, 1);
    CurrentScore(prefs, name, 0);
}

int GlobalValue::SWAP(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "SWAP", 0);
}
void GlobalValue::SWAP(engine::Store& prefs, const std::string& name, int swap) {
    prefs.SetIntWith(name + "SWAP", swap, name + "Reach");
}
int GlobalValue::HINT(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "HINT", 0);
}
void GlobalValue::HINT(engine::Store& prefs, const std::string& name, int hint) {
    prefs.SetIntWith(name + "HINT", hint, name + "Reach");
}

bool GlobalValue::isWatchVideoAds(engine::Store& prefs) {
    return prefs.GetInt(CurrentModeName() + "isWatchVideoAds", 0) == 1;
}
void GlobalValue::isWatchVideoAds(engine::Store& prefs, bool watched) {
    prefs.SetInt(CurrentModeName() + "isWatchVideoAds", watched ? 1 : 0);
}

// Progress goes; the settings, music and sound included, stay as the player set them.
void GlobalValue::DeleteAll(engine::Store& prefs) {
    engine::SavePoint save(prefs);
    prefs.DeleteAll();
    ForgetRelaxedProgress();
    Settings::KeepThroughReset(prefs);
}

void GlobalValue::TurnMusic(engine::Store& prefs) {
    isMusic = !isMusic;
    prefs.SetInt("isMusic", isMusic ? 1 : 0);
}

void GlobalValue::TurnSound(engine::Store& prefs) {
    isSound = !isSound;
    prefs.SetInt("isSound", isSound ? 1 : 0);
}

}  // namespace onet
