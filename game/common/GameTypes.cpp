/*
 * Supplies the enums' names as text. The pointer parameter only selects the overload and is not
 * read; each list follows the enum's numbers, so value 5 of GameMode finds "TimeChallenge".
 */
#include "game/common/GameTypes.h"

namespace onet {

const std::vector<std::string>& EnumNames(GameState*) {
    static const std::vector<std::string> names = {"Menu", "Playing", "GameSuccess", "GameOver",
                                                   "Pause"};
    return names;
}

const std::vector<std::string>& EnumNames(GameMode*) {
    static const std::vector<std::string> names = {"ClassicEasy", "ClassicMedium", "ClassicHard",
                                                   "Gravity",     "Explosion",     "TimeChallenge",
                                                   "NoMistake"};
    return names;
}

}  // namespace onet
