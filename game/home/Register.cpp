#include "game/Register.h"

namespace onet {
void RegisterHomeTypes() {}
}  // namespace onet
