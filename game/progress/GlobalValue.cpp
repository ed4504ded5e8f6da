#include "game/progress/GlobalValue.h"

#include "engine/store/Store.h"
#include "game/control/GameManager.h"

namespace onet {
namespace {
std::string CurrentModeName() {
    return GameManager::Instance ? GameManager::Instance->GameMode : std::string();
}
}  // namespace

int GlobalValue::Reach(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "Reach", 1);
}

void GlobalValue::Reach(engine::Store& prefs, const std::string& name, int level) {
    if (level == 1) isWatchVideoAds(prefs, false);
    prefs.SetInt(name + "Reach", level);
}

int GlobalValue::HighScore(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "HighScore", 0);
}
void GlobalValue::HighScore(engine::Store& prefs, const std::string& name, int score) {
    prefs.SetInt(name + "HighScore", score);
}
int GlobalValue::CurrentScore(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "CurrentScore", 0);
}
void GlobalValue::CurrentScore(engine::Store& prefs, const std::string& name, int score) {
    prefs.SetInt(name + "CurrentScore", score);
}

void GlobalValue::ResetMode(engine::Store& prefs, const std::string& name) {
    Reach(prefs, name, 1);
    CurrentScore(prefs, name, 0);
}

int GlobalValue::SWAP(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "SWAP", 0);
}
void GlobalValue::SWAP(engine::Store& prefs, const std::string& name, int swap) {
    prefs.SetInt(name + "SWAP", swap);
}
int GlobalValue::HINT(engine::Store& prefs, const std::string& name) {
    return prefs.GetInt(name + "HINT", 0);
}
void GlobalValue::HINT(engine::Store& prefs, const std::string& name, int hint) {
    prefs.SetInt(name + "HINT", hint);
}

bool GlobalValue::isWatchVideoAds(engine::Store& prefs) {
    return prefs.GetInt(CurrentModeName() + "isWatchVideoAds", 0) == 1;
}
void GlobalValue::isWatchVideoAds(engine::Store& prefs, bool watched) {
    prefs.SetInt(CurrentModeName() + "isWatchVideoAds", watched ? 1 : 0);
}

// Progress goes; a switch the player turned off stays off after the next start.
void GlobalValue::DeleteAll(engine::Store& prefs) {
    prefs.DeleteAll();
    if (!isMusic) prefs.SetInt("isMusic", 0);
    if (!isSound) prefs.SetInt("isSound", 0);
}

void GlobalValue::TurnMusic(engine::Store& prefs) {
    isMusic = !isMusic;
    prefs.SetInt("isMusic", isMusic ? 1 : 0);
}

void GlobalValue::TurnSound(engine::Store& prefs) {
    isSound = !isSound;
    prefs.SetInt("isSound", isSound ? 1 : 0);
}

void GlobalValue::LoadSwitches(engine::Store& prefs) {
    isMusic = prefs.GetInt("isMusic", 1) != 0;
    isSound = prefs.GetInt("isSound", 1) != 0;
}

}  // namespace onet
