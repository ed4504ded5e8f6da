// The board's questions about moves: hints, the check after each link, the
// reshuffle, and the view of the board the link search probes.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Raycast.h"
#include "game/board/HandleGameplay.h"
#include "game/board/MoveCheck.h"
#include "game/control/GameManager.h"
#include "game/sound/SoundManager.h"
#include "game/tiles/OnetItem.h"

namespace onet {
namespace {
// A swap re-deals until a move exists; past this many passes it leaves the
// stuck board to the check that follows every link.
constexpr int kMaxSwapPasses = 200;
}  // namespace

void HandleGameplay::CheckHint() {
    for (OnetItem* tile : onetItems)
        if (tile->IsEnabled()) tile->ResetAnim();
    for (OnetItem* tile : onetItems) {
        if (!tile->IsEnabled()) continue;
        engine::Log(tile->GetObject()->Name());
        if (tile->CheckHint(true)) return;
    }
    startItem = nullptr;
    engine::Log("No Item Available, Swap for free");
    Swap();
}

void HandleGameplay::CheckAvailableItems() { StartRoutine(CheckAvailableItemCo()); }

engine::Routine HandleGameplay::CheckAvailableItemCo() {
    co_await engine::Seconds(1.0);
    if (onetItems.empty()) co_return;
    if (!AnyMoveLeft() && GameManager::Instance) GameManager::Instance->CantLink();
}

bool HandleGameplay::FindAnyMove(bool logNames) {
    for (OnetItem* tile : onetItems) {
        if (!tile->IsEnabled()) continue;
        if (logNames) engine::Log(tile->GetObject()->Name());
        if (tile->CheckHint(false)) return true;
    }
    return false;
}

// Same answer as asking every tile in turn; on a board at rest the cells answer much faster.
bool HandleGameplay::AnyMoveLeft() {
    if (const CellGrid* grid = RestingGrid()) return AnyMoveExists(*grid);
    return FindAnyMove(false);
}

void HandleGameplay::Swap() {
    SoundManager::PlaySfx(SoundManager::Clip(&SoundManager::swap));
    // No arrangement has a move when no picture stands on two tiles: one pass, then stop.
    std::map<int, int> perPicture;
    for (OnetItem* tile : onetItems) ++perPicture[tile->ID];
    bool anyPair = std::any_of(perPicture.begin(), perPicture.end(), [](auto& p) { return p.second >= 2; });
    for (int pass = 0; pass < kMaxSwapPasses; ++pass) {
        for (OnetItem* tile : onetItems) {
            if (!tile->IsEnabled()) continue;
            if (tile->anim()) {
                tile->anim()->SetTrigger("swap");
                tile->anim()->SetBool("ispicked", false);
            }
        }
        std::vector<Item> items;
        for (OnetItem* tile : onetItems) items.push_back(tile->ToItem());
        for (OnetItem* tile : onetItems) {
            int k = engine::RandomRange(0, static_cast<int>(items.size()));
            tile->Init(items[k].sprite, items[k].ID, items[k].isLocked, items[k].isExplosion);
            items.erase(items.begin() + k);
        }
        if (!anyPair || FindAnyMove(true)) break;
    }
    startItem = nullptr;
}

void HandleGameplay::ArcadeMode() {
    switch (_ArcadeGravityDirection) {
        case ArcadeGravityDirection::Up: Gravity({0, 1}); break;
        case ArcadeGravityDirection::Down: Gravity({0, -1}); break;
        case ArcadeGravityDirection::Right: Gravity({1, 0}); break;
        case ArcadeGravityDirection::Left: Gravity({-1, 0}); break;
        default: break;
    }
}

void HandleGameplay::Gravity(engine::Vec2 direction) {
    const Prober& prober = CurrentProber();
    for (OnetItem* tile : onetItems) {
        engine::Vec3 centre = tile->GetObject()->WorldPosition();
        ProbeHit hit = prober.Probe(centre.XY(), direction);
        engine::Vec3 target = centre;
        if (hit.hit) {
            target.x = hit.centre.x - direction.x * distance2items;
            target.y = hit.centre.y - direction.y * distance2items;
        } else if (direction.y > 0) {
            target.y = minPoint.y;
        } else if (direction.y < 0) {
            target.y = maxPoint.y;
        } else if (direction.x > 0) {
            target.x = maxPoint.x;
        } else {
            target.x = minPoint.x;
        }
        // Aim at the cell's exact centre, so tiles that fell many times still rest on their cells.
        if (distance2items > 0) {
            if (direction.x != 0) target.x = minPoint.x + std::round((target.x - minPoint.x) / distance2items) * distance2items;
            else target.y = minPoint.y - std::round((minPoint.y - target.y) / distance2items) * distance2items;
        }
        tile->MoveNewPosition(target);
    }
}

void HandleGameplay::CheckExplosion(int id, engine::Vec3) {
    for (OnetItem* tile : onetItems)
        if (tile->ID == id) StartRoutine(ExplosionCo(engine::Handle<OnetItem>(tile)));
}

engine::Routine HandleGameplay::ExplosionCo(engine::Handle<OnetItem> item) {
    co_await engine::Seconds(0);
    if (OnetItem* tile = item.Get(); tile && tile->IsEnabled()) tile->Correct(true);
}

// The cells are read again when the board changed (a tile dealt or gone), when
// a tile or the board moved, or when the colliders rays can meet changed; they
// only stand in for rays while every tile sits on its cell.
const CellGrid* HandleGameplay::RestingGrid() {
    if (distance2items <= 0 || rows_ <= 0 || columns_ <= 0) return nullptr;
    unsigned long transforms = TransformsSignature();
    if (gridReadAt_ != gridChanges_ || transforms != gridTransforms_) {
        gridReadAt_ = gridChanges_;
        gridTransforms_ = transforms;
        gridResting_ = BuildCellGrid(grid_, gridTiles_);
    }
    // Cells only stand in for rays when the tiles are all that rays can meet.
    if (!gridResting_ || engine::CollidersOf(*GetWorld()).size() != gridTiles_) return nullptr;
    return &grid_;
}

bool HandleGameplay::GridIsCurrent() const {
    return gridResting_ && gridReadAt_ == gridChanges_ && gridTransforms_ == TransformsSignature();
}

bool HandleGameplay::FindCellOf(const OnetItem* tile, int& row, int& column) const {
    for (int r = 0; r < grid_.rows; ++r)
        for (int c = 0; c < grid_.cols; ++c)
            if (grid_.Tile(r, c) == tile) {
                row = r, column = c;
                return true;
            }
    return false;
}

void HandleGameplay::TileDealt(OnetItem* tile) {
    int r, c;
    if (GridIsCurrent() && FindCellOf(tile, r, c)) grid_.Set(r, c, tile->ID, tile);
    else MarkGridDirty();
}

// Versions only grow, so the sum changes whenever any of them does.
unsigned long HandleGameplay::TransformsSignature() const {
    unsigned long sum = 0;
    for (const engine::Object* o = GetObject(); o; o = o->Parent()) sum += o->TransformVersion();
    for (const OnetItem* tile : onetItems) sum += tile->GetObject()->TransformVersion();
    return sum;
}

const Prober& HandleGameplay::CurrentProber() {
    if (RestingGrid()) return *cellProber_;
    return *rayProber_;
}

bool HandleGameplay::BuildCellGrid(CellGrid& grid, size_t& tiles) const {
    grid = CellGrid::Empty(rows_, columns_, distance2items, minPoint);
    tiles = 0;
    float tolerance = distance2items * 1e-3f;
    for (OnetItem* tile : onetItems) {
        if (!tile->IsEnabled()) continue;
        engine::Vec2 centre = tile->Centre();
        int r, c;
        if (!grid.ToCell(centre, r, c) || !grid.InGrid(r, c)) return false;
        if (engine::Distance(centre, grid.Centre(r, c)) > tolerance || grid.Occupied(r, c)) return false;
        grid.Set(r, c, tile->ID, tile);
        ++tiles;
    }
    return true;
}

}  // namespace onet
