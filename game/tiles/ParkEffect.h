#pragma once
// Where the link effects go: loose in the world while they show, under the board's
// "EffectContainer" and switched off when they are done.
#include "engine/core/Object.h"

namespace onet {

// Makes the object a top-level one, keeping its world position.
void DetachKeepingPlace(engine::Object& effect);
// Moves the object under the board's "EffectContainer" and switches it off.
void ParkUnderEffectContainer(engine::Object& effect);

}  // namespace onet
