/*
 * Describes the removal delay, which has to be set before Awake reads it.
 */
#include "game/tiles/AutoDestroy.h"

#include "engine/data/Schema.h"

namespace onet {

ONET_TYPE_TABLE(AutoDestroy)

void AutoDestroy::Describe(engine::Schema<AutoDestroy>& s) {
    s.Field("destroyAfterTime", &AutoDestroy::destroyAfterTime);
}

}  // namespace onet
