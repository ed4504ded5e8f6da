#pragma once
// Small helpers of the board: the limits a board's settings must respect, the
// ray-query view of the board for the link search, and number formatting for the log.
#include <memory>
#include <string>

#include "game/tiles/LinkSearch.h"

namespace engine {
class World;
}

namespace onet {

// The most tiles a board may have (rows × columns). Far above any screen's grid, and low
// enough that the deal, the cells and the tiles' objects stay small.
constexpr int kMaxTiles = 10000;

// Why a board with these settings cannot be dealt, or "" when it can.
std::string CheckDealLimits(int rows, int columns, int pictures, int maxTypeOfItems,
                            int lockedPairs, int explosionItems, float timer, bool hasTileTemplate);

// Probes the board through the engine's ray query: what tiles actually block, wherever they are.
std::unique_ptr<Prober> MakeRayProber(const engine::World& world);

// A float as the log shows it: up to seven significant digits, no trailing zeros.
std::string FormatFloat(float value);

}  // namespace onet
