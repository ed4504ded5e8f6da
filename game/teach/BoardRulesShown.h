#pragma once
// The rules a dealt board plays by beyond linking pairs, read from the board itself: what
// the start panel states and what a rule card teaches the first time it comes up.
#include <string>
#include <vector>

#include "game/board/MatrixDefault.h"

namespace onet {

class HandleGameplay;

struct BoardRulesShown {
    bool locks = false;           // some tile needs two links
    bool bombs = false;           // some tile takes its whole picture with it
    bool refillingClock = false;  // every link fills the clock again
    ArcadeGravityDirection fall = ArcadeGravityDirection::None;
};

// What the board dealt: its tiles' marks, its falling direction and its mode's clock.
BoardRulesShown RulesOf(const HandleGameplay& board);

// One rule to teach: its store key, the key of its line in the string table.
struct Lesson {
    std::string taughtKey;
    std::string lineKey;
};
// The rule cards a board calls for, in the order they are shown, taught or not.
std::vector<Lesson> LessonsFor(const BoardRulesShown& rules);
// The line naming which way the tiles fall ("teach.fall.Right"); "" when they don't.
std::string FallLineKey(ArcadeGravityDirection fall);

}  // namespace onet
