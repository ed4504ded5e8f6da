#pragma once
// What the autoplay tells: one line per level played, a summary per mode, and the
// same as JSON (a top-level "levels" list, then "games" and "modes").
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Autoplay.h"

namespace onet {

std::string LevelLine(const GameRecord& game, const PlayedLevel& level);
std::string ModeSummary(const std::vector<GameRecord>& games);
nlohmann::ordered_json ReportJson(const std::vector<GameRecord>& games);

}  // namespace onet
