#include "game/home/Reset.h"

#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"

namespace onet {

void Reset::ResetAll() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    GlobalValue::DeleteAll();
}

}  // namespace onet
