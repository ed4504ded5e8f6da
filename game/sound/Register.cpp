/*
 * Registers the sound manager as an engine component type.
 */
#include "game/Register.h"

#include "game/sound/SoundManager.h"

namespace onet {
void RegisterSoundTypes() {
    engine::RegisterType<SoundManager>();
}
}  // namespace onet
