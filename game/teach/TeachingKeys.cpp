#include "game/teach/TeachingKeys.h"

#include <string>

namespace onet {

void ForgetTeaching(engine::Store& prefs) {
    engine::SavePoint save(prefs);
    for (std::string_view key : kTeachingKeys) prefs.DeleteKey(std::string(key));
}

}  // namespace onet
