#include "game/home/Reset.h"

#include "engine/data/Schema.h"
#include "game/progress/GlobalValue.h"
#include "game/sound/SoundManager.h"

namespace onet {

void Reset::ResetAll() {
    SoundManager::PlaySfx(&SoundManager::soundClick);
    GlobalValue::DeleteAll();
}

ONET_TYPE_TABLE(Reset)

void Reset::Describe(engine::Schema<Reset>& s) { s.Method("ResetAll", &Reset::ResetAll); }

}  // namespace onet
