/*
 * Registers the two teaching components, FirstLinkLesson and RuleCards, with the engine.
 */
#include "game/Register.h"

#include "game/teach/FirstLinkLesson.h"
#include "game/teach/RuleCards.h"

namespace onet {
void RegisterTeachTypes() {
    engine::RegisterType<FirstLinkLesson>();
    engine::RegisterType<RuleCards>();
}
}  // namespace onet
