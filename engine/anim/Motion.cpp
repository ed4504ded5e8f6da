/*
 * Holds one process-wide flag, off at start, that ApplyPose() reads.
 */
#include "engine/anim/Motion.h"

namespace engine {
namespace {
bool reducedMotion = false;
}

void SetReducedMotion(bool reduced) {
    reducedMotion = reduced;
}
bool ReducedMotion() {
    return reducedMotion;
}

}  // namespace engine
