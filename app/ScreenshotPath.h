#pragma once
// Where a screenshot may be written. Scripts come from any program, so a screenshot only
// ever creates or replaces a regular file: never one behind a symbolic link, never a
// folder, pipe or device.
#include <string>

namespace onet {

// Why a screenshot may not be saved at path, or "" when it may.
std::string ScreenshotPathProblem(const std::string& path);

}  // namespace onet
