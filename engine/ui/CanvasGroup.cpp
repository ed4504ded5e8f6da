/*
 * Registers the group's alpha with its schema under the name "alpha".
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Schema.h"

namespace engine {

ONET_TYPE_TABLE(CanvasGroup)

void CanvasGroup::Describe(Schema<CanvasGroup>& s) {
    s.Field("alpha", &CanvasGroup::alpha);
}

}  // namespace engine
