/*
 * Reparents effect objects with their world position kept; an effect with no board or container to
 * go to is merely switched off.
 */
#include "game/tiles/ParkEffect.h"

#include "game/board/HandleGameplay.h"

namespace onet {

void DetachKeepingPlace(engine::Object& effect) {
    if (effect.Parent()) effect.SetParent(nullptr, true);
}

void ParkUnderEffectContainer(engine::Object& effect) {
    HandleGameplay* board = HandleGameplay::Instance;
    if (board && board->EffectContainer) effect.SetParent(board->EffectContainer, true);
    effect.SetActive(false);
}

}  // namespace onet
