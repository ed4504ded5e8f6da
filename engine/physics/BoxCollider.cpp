/*
 * Describes a box collider to its schema by two named fields, size and offset.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/Schema.h"

namespace engine {

ONET_TYPE_TABLE(BoxCollider)

void BoxCollider::Describe(Schema<BoxCollider>& s) {
    s.Field("size", &BoxCollider::size).Field("offset", &BoxCollider::offset);
}

}  // namespace engine
