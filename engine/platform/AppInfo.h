#pragma once
// What the application says about itself: its version string and its package
// identifier, as a store or the home screen would show them.
#include <string>

namespace engine {

// The version the build was made as, e.g. "0.1.0".
std::string AppVersion();
// The package identifier the stores know the application by, e.g. "studio.onet.game".
std::string AppIdentifier();

}  // namespace engine
