#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::SetRates(int targetFps, int refreshHz) {
    int refresh = refreshHz > 0 ? refreshHz : kFallbackRefreshHz;
    int rate = targetFps > 0 ? std::min(targetFps, refresh) : refresh;
    frameSeconds_ = 1.0 / rate;
    refreshSeconds_ = 1.0 / refresh;
}

double FramePacer::WaitAfter(double busySeconds, bool presentWaited) const {
    double rest = frameSeconds_ - busySeconds;
    // The present already returned at a refresh; sleeping the small remainder
    // would only risk missing the next one.
    if (presentWaited && rest < 0.5 * refreshSeconds_) return 0;
    return std::max(0.0, rest);
}

}  // namespace engine
