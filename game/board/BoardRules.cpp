/*
 * Decides whether a board's settings can be dealt, wraps the engine's ray query as a Prober, and
 * formats floats. The checks run from the grid outwards, so each may rely on those before it, and
 * the first that fails supplies the text returned. The prober keeps a reference to the world,
 * which must outlive it.
 */
#include "game/board/BoardRules.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast.h"
#include "game/tiles/OnetItem.h"

namespace onet {

std::string CheckDealLimits(int rows, int columns, int pictures, int maxTypeOfItems,
                            int lockedPairs, int explosionItems, float timer,
                            bool hasTileTemplate) {
    // Counted in 64 bits: settings from a file may be anything an int holds.
    const long long T = static_cast<long long>(rows) * columns;
    auto s = [](long long v) { return std::to_string(v); };
    if (!hasTileTemplate) return "onetObj (the tile template) is not set";
    if (rows < 1 || columns < 1)
        return "the grid needs at least one row and one column (" + s(rows) + " × " + s(columns) +
               ")";
    // Tested before the narrower limits, so everything below works with at most kMaxTiles tiles.
    if (T > kMaxTiles)
        return "the grid is too large: " + s(rows) + " × " + s(columns) + " = " + s(T) +
               " tiles, at most " + s(kMaxTiles);
    if (T < 2) return "a board needs at least two tiles, this one has " + s(T);
    if (T % 2 != 0)
        return "the number of tiles must be even, " + s(rows) + " × " + s(columns) + " = " + s(T);
    if (pictures < 1) return "itemSprites is empty: a board needs at least one picture";
    if (maxTypeOfItems < 1) return "maxTypeOfItems must be at least 1, it is " + s(maxTypeOfItems);
    if (lockedPairs < 0) return "ArcadeExplosionItemsLockedCouple cannot be negative";
    if (explosionItems < 0) return "ArcadeExplosionItems cannot be negative";
    if (explosionItems > kMaxTiles) return "ArcadeExplosionItems may be at most " + s(kMaxTiles);
    const long long n = std::min(maxTypeOfItems, pictures);
    // An 8 × 10 grid has 80 tiles, so 40 pairs: 30 pictures with 10 locked pairs pass, 31 with 10
    // are refused. RandomItem relies on this, since what is left of the half becomes its number of
    // extra pairs.
    if (n + lockedPairs > T / 2)
        return "too many pictures for the board: " + s(n) + " pictures + " + s(lockedPairs) +
               " locked pairs exceed half of its " + s(T) + " tiles (limit " + s(T / 2) + ")";
    if (timer <= 0) return "timer must be above 0 seconds";
    return {};
}

namespace {
class RayProber : public Prober {
public:
    explicit RayProber(const engine::World& world) : world_(world) {}
    ProbeHit Probe(engine::Vec2 from, engine::Vec2 dir) const override {
        engine::RayHit hit = engine::Raycast(world_, from, dir);
        ProbeHit out;
        if (!hit) return out;
        out.hit = true;
        engine::Object* o = hit.collider->GetObject();
        out.centre = o->WorldPosition().XY();
        // A collider without an OnetItem still counts as a hit and blocks the ray; id and tile
        // then keep their defaults.
        if (auto* tile = o->GetComponent<OnetItem>()) {
            out.id = tile->ID;
            out.tile = tile->index;
        }
        return out;
    }

private:
    const engine::World& world_;
};
}  // namespace

std::unique_ptr<Prober> MakeRayProber(const engine::World& world) {
    return std::make_unique<RayProber>(world);
}

std::string FormatFloat(float value) {
    char buf[32];
    // 1.7777778 is written as "1.777778" and 0.5 as "0.5"; even with sign and exponent the text
    // fits the buffer easily.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace onet
