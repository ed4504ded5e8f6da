/*
 * Keeps each lesson's state as an integer in the store; a missing key reads as 0, so deleting it
 * makes the lesson untaught.
 */
#include "game/teach/TeachingKeys.h"

#include <string>

namespace onet {

void ForgetTeaching(engine::Store& prefs) {
    engine::SavePoint save(prefs);
    for (std::string_view key : kTeachingKeys) prefs.DeleteKey(std::string(key));
}

bool Taught(const engine::Store& prefs, std::string_view key) {
    return prefs.GetInt(std::string(key), 0) != 0;
}

void MarkTaught(engine::Store& prefs, std::string_view key) {
    prefs.SetInt(std::string(key), 1);
}

}  // namespace onet
