/*
 * Binds the name "speed" to the spin rate that Update reads.
 */
#include "game/tiles/AudoRotate.h"

#include "engine/data/Schema.h"

namespace onet {

ONET_TYPE_TABLE(AudoRotate)

void AudoRotate::Describe(engine::Schema<AudoRotate>& s) {
    s.Field("speed", &AudoRotate::speed);
}

}  // namespace onet
