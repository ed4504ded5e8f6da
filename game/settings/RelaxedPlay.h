#pragma once
// Relaxed play records nothing in the store (no level reached, best score or stars), but the
// player still goes on from level to level in the session: the level and score a mode reached
// in relaxed play are held here, in memory, until relaxed play is switched off.
#include <optional>
#include <string>

namespace onet {

struct RelaxedProgress {
    int level = 1;
    int score = 0;
};

// What the mode reached in relaxed play this session, if it played relaxed.
std::optional<RelaxedProgress> RelaxedProgressOf(const std::string& mode);
void KeepRelaxedProgress(const std::string& mode, RelaxedProgress progress);
void ForgetRelaxedProgress();

}  // namespace onet
