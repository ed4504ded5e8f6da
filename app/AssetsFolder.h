#pragma once
// Where the game's scenes, templates and level sets are read from.
#include <string>
#include <vector>

namespace onet {

// The folders tried, in order: an "assets" folder next to the program (a
// copied build), the installed data folder beside the program's (PREFIX/bin
// and PREFIX/share/onet/assets), and the source tree of the build.
std::vector<std::string> AssetsCandidates(const std::string& programDir);
// The first candidate that is a folder; the last one when none is, so the
// error names the folder a developer expects.
std::string FindAssets(const std::string& programDir);

}  // namespace onet
