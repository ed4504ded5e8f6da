#pragma once
// What the script driver's "state" answers: the game, the board, the panels,
// the labels, and what was played and logged since the previous dump.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace onet {

class GameSession;

nlohmann::json DumpState(GameSession& session, engine::LogCapture& log);
// Renders the current frame into a PNG file.
// `grey`: every pixel its luminance, to see what a player who tells no colours apart sees.
bool SaveScreenshot(GameSession& session, const std::string& path, std::string& error,
                    bool grey = false);

}  // namespace onet
