// The board's questions about moves: hints, the check after each link, the
// reshuffle, gravity and explosions, and the view of the board the link search probes.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast.h"
#include "game/board/AxisRays.h"
#include "game/board/HandleGameplay.h"
#include "game/board/MoveCheck.h"
#include "game/control/GameManager.h"
#include "game/sound/SoundManager.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/MenuManager.h"

namespace onet {
namespace {

// A swap re-deals until a move exists. Some boards have pairs but no arrangement with a move
// (free runs are cut at twenty cells); past this many passes the swap gives up and leaves the
// stuck board to the check that follows every link.
constexpr int kMaxSwapPasses = 200;

// How far a tile may stand from its cell's centre and still count as resting on it.
constexpr float kRestTolerance = 1e-3f;

// Whether some picture stands on two or more tiles in play: without one no deal has a move.
bool AnyPictureTwice(const std::vector<OnetItem*>& tiles) {
    std::map<int, int> perPicture;
    for (OnetItem* tile : tiles)
        if (tile->IsEnabled() && ++perPicture[tile->ID] >= 2) return true;
    return false;
}

// On a board at rest, the cell each tile is aimed at, by cell: walking every line from the edge
// the tiles fall to, a tile goes next to the tile in front of it, or to the edge when there is
// none. The same cells as a ray from every tile, in one pass. `edge` is the index along the line
// of the edge cell.
void AimAtRest(const CellGrid& grid, engine::Vec2 direction, int edge, std::vector<int>& aim) {
    aim.assign(grid.ids.size(), -1);
    const bool alongColumns = direction.x == 0;
    const int lines = alongColumns ? grid.cols : grid.rows;
    const int length = alongColumns ? grid.rows : grid.cols;
    // Down and right fall towards higher rows and columns; the walk starts at the far end.
    const bool towardsEnd = direction.y < 0 || direction.x > 0;
    for (int line = 0; line < lines; ++line) {
        int front = -1;  // place along the line of the last tile met from the edge
        for (int step = 0; step < length; ++step) {
            const int at = towardsEnd ? length - 1 - step : step;
            const int r = alongColumns ? at : line;
            const int c = alongColumns ? line : at;
            if (!grid.Occupied(r, c)) continue;
            const int goal = front < 0 ? edge : (towardsEnd ? front - 1 : front + 1);
            aim[static_cast<size_t>(r * grid.cols + c)] =
                alongColumns ? goal * grid.cols + c : r * grid.cols + goal;
            front = at;
        }
    }
}

// The edge cell's place along the line, from the corner cells: the top row for up, the row of
// `maxPoint` for down, its column for right, the left column for left.
int EdgeIndex(const CellGrid& grid, engine::Vec2 direction, engine::Vec2 maxPoint) {
    int r = 0, c = 0;
    grid.ToCell(maxPoint, r, c);
    if (direction.y > 0 || direction.x < 0) return 0;
    const int edge = direction.y < 0 ? r : c;
    const int length = direction.y < 0 ? grid.rows : grid.cols;
    return std::clamp(edge, 0, length - 1);
}

// Where a tile falls to from what its ray met: next to the object in front, or to the grid's
// edge in the direction of fall. The other coordinate stays.
engine::Vec3 FallTarget(engine::Vec3 centre, bool met, engine::Vec2 front, engine::Vec2 direction,
                        const BoardGeometry& g) {
    engine::Vec3 target = centre;
    if (met) {
        target.x = front.x - direction.x * g.pitch;
        target.y = front.y - direction.y * g.pitch;
    } else if (direction.y > 0) {
        target.y = g.minPoint.y;
    } else if (direction.y < 0) {
        target.y = g.maxPoint.y;
    } else if (direction.x > 0) {
        target.x = g.maxPoint.x;
    } else {
        target.x = g.minPoint.x;
    }
    return target;
}

// One coordinate put exactly on its cell line when it is as good as there: tiles that fell many
// times still rest on their cells, and a resting tile's target stays the same frame after frame.
float OntoLine(float v, float first, float pitch, float sign) {
    const float k = std::round((v - first) * sign / pitch);
    const float line = first + sign * k * pitch;
    return std::fabs(v - line) <= pitch * kRestTolerance ? line : v;
}

// Whether the noted cells still name the tiles standing in them.
bool CellsMatch(const CellGrid& grid, const std::vector<OnetItem*>& tiles,
                const std::vector<int>& cellOf) {
    if (cellOf.size() != tiles.size()) return false;
    for (size_t k = 0; k < tiles.size(); ++k)
        if (cellOf[k] >= 0 ? grid.tiles[static_cast<size_t>(cellOf[k])] != tiles[k]->index
                           : tiles[k]->IsEnabled())
            return false;
    return true;
}

}  // namespace

void HandleGameplay::CheckHint() {
    for (OnetItem* tile : onetItems)
        if (tile->IsEnabled()) tile->ResetAnim();
    for (OnetItem* tile : onetItems) {
        if (!tile->IsEnabled()) continue;
        engine::Log(tile->GetObject()->Name());
        if (tile->CheckHint(true)) return;
    }
    // The reshuffle deselects the waiting tile; it must not keep its picked look either.
    if (OnetItem* picked = startItem.Get()) picked->UnPicked();
    startItem = nullptr;
    engine::Log("No Item Available, Swap for free");
    Swap();
}

bool HandleGameplay::FindLinkablePair(OnetItem*& first, OnetItem*& second) {
    for (OnetItem* tile : onetItems) {
        if (!tile->IsEnabled() || !tile->FindPartner(second) || !second) continue;
        first = tile;
        return true;
    }
    return false;
}

void HandleGameplay::CheckAvailableItems() {
    StartRoutine(CheckAvailableItemCo());
}

engine::Routine HandleGameplay::CheckAvailableItemCo() {
    co_await engine::Seconds(1.0);
    // Behind a panel that waits for the player (an offer, the pause panel) the check waits too;
    // once the game is over there is nothing left to check.
    while (GameManager::Instance && !GameManager::Instance->GameEnded() && MenuManager::Instance &&
           MenuManager::Instance->BoardCovered())
        co_await engine::Seconds(0);
    if (onetItems.empty() || !GameManager::Instance || GameManager::Instance->GameEnded())
        co_return;
    if (!AnyPictureTwice(onetItems))
        GameManager::Instance->NoPairsLeft();
    else if (!AnyMoveLeft())
        GameManager::Instance->CantLink();
}

bool HandleGameplay::FindAnyMove(bool logNames) {
    // A stuck board would search every tile in full; the cells tell it at once.
    if (const CellGrid* grid = RestingGrid(); grid && !AnyMoveExists(*grid)) {
        if (logNames)
            for (OnetItem* tile : onetItems)
                if (tile->IsEnabled()) engine::Log(tile->GetObject()->Name());
        return false;
    }
    for (OnetItem* tile : onetItems) {
        if (!tile->IsEnabled()) continue;
        if (logNames) engine::Log(tile->GetObject()->Name());
        if (tile->CheckHint(false)) return true;
    }
    return false;
}

// Same answer as asking every tile in turn; on a board at rest the cells answer much faster,
// unless a lock is at stake: only the tiles' own questions leave its stranding pair out.
bool HandleGameplay::AnyMoveLeft() {
    if (const CellGrid* grid = RestingGrid(); grid && !LockAtStake()) return AnyMoveExists(*grid);
    return FindAnyMove(false);
}

namespace {
struct PictureCount {
    int unlocked = 0, locked = 0;
};
PictureCount CountPicture(const std::vector<OnetItem*>& tiles, int id) {
    PictureCount n;
    for (const OnetItem* tile : tiles)
        if (tile->IsEnabled() && tile->ID == id) ++(tile->IsLocked() ? n.locked : n.unlocked);
    return n;
}
}  // namespace

bool HandleGameplay::StrandsLock(const OnetItem& a, const OnetItem& b) const {
    if (&a == &b || a.ID != b.ID) return false;
    if (a.IsLocked() || b.IsLocked() || a.IsExplosion() || b.IsExplosion()) return false;
    const PictureCount n = CountPicture(onetItems, a.ID);
    return n.unlocked == 2 && n.locked == 1;
}

OnetItem* HandleGameplay::LockedTileOf(int id) const {
    for (OnetItem* tile : onetItems)
        if (tile->IsEnabled() && tile->ID == id && tile->IsLocked()) return tile;
    return nullptr;
}

bool HandleGameplay::LockAtStake() const {
    std::map<int, PictureCount> perPicture;
    for (const OnetItem* tile : onetItems) {
        if (!tile->IsEnabled()) continue;
        PictureCount& n = perPicture[tile->ID];
        ++(tile->IsLocked() ? n.locked : n.unlocked);
    }
    for (auto& [id, n] : perPicture)
        if (n.unlocked == 2 && n.locked == 1) return true;
    return false;
}

void HandleGameplay::Swap() {
    SoundManager::PlaySfx(&SoundManager::swap);
    const bool canHaveMove = AnyPictureTwice(onetItems);
    for (int pass = 0; pass < kMaxSwapPasses; ++pass) {
        for (OnetItem* tile : onetItems) {
            if (!tile->IsEnabled() || !tile->anim()) continue;
            tile->anim()->SetTrigger("swap");
            tile->anim()->SetBool("ispicked", false);
        }
        std::vector<Item> items;
        items.reserve(onetItems.size());
        for (OnetItem* tile : onetItems) items.push_back(tile->ToItem());
        for (OnetItem* tile : onetItems) {
            int k = engine::RandomRange(0, static_cast<int>(items.size()));
            tile->Init(items[k].sprite, items[k].ID, items[k].isLocked, items[k].isExplosion);
            items.erase(items.begin() + k);
        }
        // With no picture on two tiles no pass can find a move: one deal, then stop.
        if (!canHaveMove || FindAnyMove(true)) break;
    }
    if (OnetItem* picked = startItem.Get()) picked->UnPicked();
    startItem = nullptr;
}

void HandleGameplay::ArcadeMode() {
    switch (_ArcadeGravityDirection) {
        case ArcadeGravityDirection::Up:
            Gravity({0, 1});
            break;
        case ArcadeGravityDirection::Down:
            Gravity({0, -1});
            break;
        case ArcadeGravityDirection::Right:
            Gravity({1, 0});
            break;
        case ArcadeGravityDirection::Left:
            Gravity({-1, 0});
            break;
        default:
            break;
    }
}

// Every tile is aimed from where the tiles stand this frame. At rest the cells answer the ray
// query; while tiles move, the rays meet the boxes where they are.
void HandleGameplay::Gravity(engine::Vec2 direction) {
    // Until the layout froze there is no pitch to fall by.
    const BoardGeometry geometry = Geometry();
    if (geometry.pitch <= 0 || rows_ <= 0 || columns_ <= 0) return;
    // The cells first: reading them may take the tiles' positions too.
    const bool resting = RestingGrid() != nullptr;
    std::vector<engine::Vec3>& centres = frameCentres_;
    centres.clear();
    for (OnetItem* tile : onetItems) centres.push_back(tile->GetObject()->WorldPosition());
    const std::vector<engine::BoxCollider*>& colliders = engine::CollidersOf(*GetWorld());
    // Each tile's cell is only trusted while it matches the grid.
    std::vector<int>& cellOf = frameCells_;
    // The cells follow links in place; each tile's cell is then looked up again from where it
    // stands.
    if (resting && !CellsMatch(grid_, onetItems, cellOf)) {
        cellOf.assign(onetItems.size(), -1);
        for (size_t k = 0; k < onetItems.size(); ++k) {
            int r, c;
            if (onetItems[k]->IsEnabled() && grid_.ToCell(centres[k].XY(), r, c) &&
                grid_.Tile(r, c) == onetItems[k]->index)
                cellOf[k] = r * columns_ + c;
        }
    }
    std::vector<int>& aim = frameAim_;
    AxisRays& rays = frameRays_;
    if (resting)
        AimAtRest(grid_, direction, EdgeIndex(grid_, direction, geometry.maxPoint), aim);
    else
        rays.Build(colliders, geometry.minPoint, geometry.pitch, rows_, columns_);

    for (size_t k = 0; k < onetItems.size(); ++k) {
        const engine::Vec3 centre = centres[k];
        engine::Vec3 target;
        if (resting && cellOf[k] >= 0) {
            const int goal = aim[static_cast<size_t>(cellOf[k])];
            const engine::Vec2 cell = grid_.Centre(goal / columns_, goal % columns_);
            target = {cell.x, cell.y, centre.z};
        } else {
            // While tiles move, and for a listed tile out of play, the ray from its centre decides.
            ProbeHit hit;
            if (resting)
                hit = cellProber_->Probe(centre.XY(), direction);
            else
                hit.hit = rays.FirstHit(centre.XY(), direction, hit.centre);
            target = FallTarget(centre, hit.hit, hit.centre, direction, geometry);
            target.x = OntoLine(target.x, geometry.minPoint.x, geometry.pitch, 1);
            target.y = OntoLine(target.y, geometry.minPoint.y, geometry.pitch, -1);
        }
        onetItems[k]->MoveNewPosition(target);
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

// The cells are read again when the board changed (a tile dealt or gone), or when
// a tile or the board moved; they only stand in for rays while every tile sits on
// its cell and the tiles are all that rays can meet.
const CellGrid* HandleGameplay::RestingGrid() {
    if (Pitch() <= 0 || rows_ <= 0 || columns_ <= 0) return nullptr;
    unsigned long transforms = TransformsSignature();
    if (gridReadAt_ != gridChanges_ || transforms != gridTransforms_) {
        gridReadAt_ = gridChanges_;
        gridTransforms_ = transforms;
        gridResting_ = BuildCellGrid(grid_, gridTiles_, frameCells_);
    }
    if (!gridResting_ || engine::CollidersOf(*GetWorld()).size() != gridTiles_) return nullptr;
    CheckKeptGrid();
    return &grid_;
}

void HandleGameplay::CheckKeptGrid() const {
#ifndef NDEBUG
    CellGrid fresh;
    size_t tiles = 0;
    std::vector<int> cellOf;
    const bool resting = BuildCellGrid(fresh, tiles, cellOf);
    assert(resting && tiles == gridTiles_ && "the kept cells lost track of a tile");
    assert(fresh.ids == grid_.ids && fresh.tiles == grid_.tiles &&
           "the kept cells differ from the tiles");
#endif
}

bool HandleGameplay::GridIsCurrent() const {
    return gridResting_ && gridReadAt_ == gridChanges_ && gridTransforms_ == TransformsSignature();
}

bool HandleGameplay::FindCellOf(const OnetItem* tile, int& row, int& column) const {
    for (int r = 0; r < grid_.rows; ++r)
        for (int c = 0; c < grid_.cols; ++c)
            if (grid_.Tile(r, c) == tile->index) {
                row = r, column = c;
                return true;
            }
    return false;
}

void HandleGameplay::TileDealt(OnetItem* tile) {
    int r, c;
    if (GridIsCurrent() && FindCellOf(tile, r, c))
        grid_.Set(r, c, tile->ID, tile->index);
    else
        MarkGridDirty();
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

// Puts the tiles in play on their cells, counts them, and notes each tile's cell (row × cols +
// column, -1 for a tile out of play). Stops at the first tile off its cell: while tiles fall
// that is usually early, and only rays can tell then.
bool HandleGameplay::BuildCellGrid(CellGrid& grid, size_t& tiles, std::vector<int>& cellOf) const {
    grid = CellGrid::Empty(rows_, columns_, Pitch(), MinPoint());
    cellOf.assign(onetItems.size(), -1);
    tiles = 0;
    const float tolerance = grid.pitch * kRestTolerance;
    for (size_t k = 0; k < onetItems.size(); ++k) {
        OnetItem* tile = onetItems[k];
        if (!tile->IsEnabled()) continue;
        const engine::Vec2 centre = tile->Centre();
        int r, c;
        if (!grid.ToCell(centre, r, c) || !grid.InGrid(r, c)) return false;
        if (engine::Distance(centre, grid.Centre(r, c)) > tolerance || grid.Occupied(r, c))
            return false;
        grid.Set(r, c, tile->ID, tile->index);
        cellOf[k] = r * grid.cols + c;
        ++tiles;
    }
    return true;
}

}  // namespace onet
