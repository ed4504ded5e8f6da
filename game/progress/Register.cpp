#include "game/Register.h"

namespace onet {
void RegisterProgressTypes() {}
}  // namespace onet
