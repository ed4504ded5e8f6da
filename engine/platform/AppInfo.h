#pragma once
// What the application says about itself: its version string and its package
// identifier, as a store or the home screen would show them, and where it runs from.
#include <string>

namespace engine {

// The version the build was made as, e.g. "0.1.0".
std::string AppVersion();
// The package identifier the stores know the application by, e.g. "studio.onet.game".
std::string AppIdentifier();
// The folder the running program lives in ("" when the system can't say).
std::string ProgramDir();

}  // namespace engine
