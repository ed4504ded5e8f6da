/*
 * Holds each mode's relaxed level and score in one process-wide map, separate from the store.
 */
#include "game/settings/RelaxedPlay.h"

#include <map>

namespace onet {
namespace {
std::map<std::string, RelaxedProgress>& Held() {
    static std::map<std::string, RelaxedProgress> held;
    return held;
}
}  // namespace

std::optional<RelaxedProgress> RelaxedProgressOf(const std::string& mode) {
    auto it = Held().find(mode);
    if (it == Held().end()) return std::nullopt;
    return it->second;
}

void KeepRelaxedProgress(const std::string& mode, RelaxedProgress progress) {
    // Replaces the mode's entry outright, even when the new level is lower.
    Held()[mode] = progress;
}

void ForgetRelaxedProgress() {
    Held().clear();
}

}  // namespace onet
