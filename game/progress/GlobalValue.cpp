#include "game/progress/GlobalValue.h"

#include "engine/store/Store.h"
#include "game/control/GameManager.h"

namespace onet {
namespace {
engine::Store& Prefs() {
    return engine::ActiveStore();
}
std::string CurrentModeName() {
    return GameManager::Instance ? GameManager::Instance->GameMode : std::string();
}
}  // namespace

engine::SavePoint GlobalValue::SaveTogether() {
    return engine::SavePoint(Prefs());
}

// Read when a level set starts: the moment to pick up a file that was out of reach.
int GlobalValue::Reach(const std::string& name) {
    Prefs().Retry();
    return Prefs().GetInt(name + "Reach", 1);
}

// Level 1 is a reset, which stands against any copy of the game; a level further on
// never lowers one that another copy reached.
void GlobalValue::Reach(const std::string& name, int level) {
    engine::SavePoint save(Prefs());
    if (level == 1) {
        isWatchVideoAds(false);
        Prefs().SetInt(name + "Reach", level);
    } else {
        Prefs().RaiseInt(name + "Reach", level);
    }
}

int GlobalValue::HighScore(const std::string& name) {
    return Prefs().GetInt(name + "HighScore", 0);
}
void GlobalValue::HighScore(const std::string& name, int score) {
    Prefs().RaiseInt(name + "HighScore", score);
}
// The score, hints and swaps belong with the level they were reached at.
int GlobalValue::CurrentScore(const std::string& name) {
    return Prefs().GetInt(name + "CurrentScore", 0);
}
void GlobalValue::CurrentScore(const std::string& name, int score) {
    Prefs().SetIntWith(name + "CurrentScore", score, name + "Reach");
}

void GlobalValue::ResetMode(const std::string& name) {
    engine::SavePoint save(Prefs());
    Reach(name, 1);
    CurrentScore(name, 0);
}

int GlobalValue::SWAP(const std::string& name) {
    return Prefs().GetInt(name + "SWAP", 0);
}
void GlobalValue::SWAP(const std::string& name, int swap) {
    Prefs().SetIntWith(name + "SWAP", swap, name + "Reach");
}
int GlobalValue::HINT(const std::string& name) {
    return Prefs().GetInt(name + "HINT", 0);
}
void GlobalValue::HINT(const std::string& name, int hint) {
    Prefs().SetIntWith(name + "HINT", hint, name + "Reach");
}

bool GlobalValue::isWatchVideoAds() {
    return Prefs().GetInt(CurrentModeName() + "isWatchVideoAds", 0) == 1;
}
void GlobalValue::isWatchVideoAds(bool watched) {
    Prefs().SetInt(CurrentModeName() + "isWatchVideoAds", watched ? 1 : 0);
}

// Progress goes; a switch the player turned off stays off after the next start.
void GlobalValue::DeleteAll() {
    engine::SavePoint save(Prefs());
    Prefs().DeleteAll();
    if (!isMusic) Prefs().SetInt("isMusic", 0);
    if (!isSound) Prefs().SetInt("isSound", 0);
}

void GlobalValue::TurnMusic() {
    isMusic = !isMusic;
    Prefs().SetInt("isMusic", isMusic ? 1 : 0);
}

void GlobalValue::TurnSound() {
    isSound = !isSound;
    Prefs().SetInt("isSound", isSound ? 1 : 0);
}

void GlobalValue::LoadSwitches() {
    isMusic = Prefs().GetInt("isMusic", 1) != 0;
    isSound = Prefs().GetInt("isSound", 1) != 0;
}

}  // namespace onet
