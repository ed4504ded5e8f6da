/*
 * Binds the label and the rise height, which Start reads to aim the mover.
 */
#include "game/tiles/FloatingText.h"

#include "engine/data/Schema.h"

namespace onet {

ONET_TYPE_TABLE(FloatingText)

void FloatingText::Describe(engine::Schema<FloatingText>& s) {
    s.Field("floatingText", &FloatingText::floatingText).Field("rise", &FloatingText::rise);
}

}  // namespace onet
