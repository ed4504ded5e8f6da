#pragma once
// The types every part of the game shares: the game's state, the modes of
// play, the state notifications and the record of one dealt tile.
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace onet {

enum class GameState { Menu = 0, Playing = 1, GameSuccess = 2, GameOver = 3, Pause = 4 };
const std::vector<std::string>& EnumNames(GameState*);

enum class GameMode {
    ClassicEasy = 0,
    ClassicMedium = 1,
    ClassicHard = 2,
    Gravity = 3,
    Explosion = 4,
    TimeChallenge = 5,
    NoMistake = 6
};
const std::vector<std::string>& EnumNames(GameMode*);

// Told of every change of game state by the game controller.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void IPlay() = 0;
    virtual void ISuccess() = 0;
    virtual void IPause() = 0;
    virtual void IUnPause() = 0;
    virtual void IGameOver() = 0;
};

// One dealt tile: its picture number, picture and marks.
struct Item {
    int ID = 0;
    engine::Sprite sprite;
    bool isLocked = false;
    bool isExplosion = false;
};

}  // namespace onet
