/*
 * Keeps reported lines in one process-wide set, whose insert result decides whether to log.
 */
#include "engine/gfx/ReportOnce.h"

#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

void LogErrorOnce(const std::string& line) {
    static std::unordered_set<std::string> reported;
    if (reported.insert(line).second) LogError(line);
}

}  // namespace engine
