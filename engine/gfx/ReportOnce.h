#pragma once
// Bad art names and missing fonts show up every frame; the error log should
// say so once per process, not once per frame or per screenshot.
#include <string>

namespace engine {

// Writes `line` to the error log unless this exact line was written before.
void LogErrorOnce(const std::string& line);

}  // namespace engine
