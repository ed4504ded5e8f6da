/*
 * Sums up a dealt board's special rules in one struct, then turns that struct into the ordered
 * lessons that teach them. LessonsFor never looks at the board again, and it leaves the wording of
 * the falling rule to FallLineKey.
 */
#include "game/teach/BoardRulesShown.h"

#include "game/board/HandleGameplay.h"
#include "game/tiles/OnetItem.h"

namespace onet {

BoardRulesShown RulesOf(const HandleGameplay& board) {
    BoardRulesShown rules;
    for (const OnetItem* tile : board.onetItems) {
        // Each flag can only go from false to true, so one marked tile is enough and plain tiles
        // after it change nothing.
        rules.locks = rules.locks || tile->IsLocked();
        rules.bombs = rules.bombs || tile->IsExplosion();
    }
    // Only the time challenge gives the full time back on every link.
    rules.refillingClock = board.Mode == GameMode::TimeChallenge;
    rules.fall = board._ArcadeGravityDirection;
    return rules;
}

std::string FallLineKey(ArcadeGravityDirection fall) {
    switch (fall) {
        case ArcadeGravityDirection::Up:
            return "teach.fall.Up";
        case ArcadeGravityDirection::Down:
            return "teach.fall.Down";
        case ArcadeGravityDirection::Right:
            return "teach.fall.Right";
        case ArcadeGravityDirection::Left:
            return "teach.fall.Left";
        default:
            return "";
    }
}

std::vector<Lesson> LessonsFor(const BoardRulesShown& rules) {
    std::vector<Lesson> lessons;
    if (rules.refillingClock) lessons.push_back({"TaughtTimeChallenge", "teach.clock"});
    if (rules.locks) lessons.push_back({"TaughtLocks", "teach.locks"});
    if (rules.bombs) lessons.push_back({"TaughtBombs", "teach.bombs"});
    // None has to stay out, since FallLineKey gives it an empty key. A board with locks that falls
    // right yields teach.locks, then teach.fall.Right.
    if (rules.fall != ArcadeGravityDirection::None)
        lessons.push_back({"TaughtGravity", FallLineKey(rules.fall)});
    return lessons;
}

}  // namespace onet
