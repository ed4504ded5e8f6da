/*
 * Builds a board of tiles, deals pictures to them and runs it during play. Awake sizes and lays
 * out the grid, Start deals, and a routine freezes the layout a second later; Update follows the
 * screen, counts towards a hint and opens the tiles. Cell points are kept in the board's own units
 * and taken to the world on demand, so they stay valid when the board moves or scales. The cell
 * grid does not, so whatever moves the board or removes a tile must update it or mark it dirty.
 */
#include "game/board/HandleGameplay.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/gfx/SpriteNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/GridLayout.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardRules.h"
#include "game/board/ScreenShapes.h"
#include "game/control/GameManager.h"
#include "game/tiles/Moving.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/MenuManager.h"

namespace onet {

HandleGameplay* HandleGameplay::Instance = nullptr;

ONET_TYPE_TABLE(HandleGameplay)

void HandleGameplay::Describe(engine::Schema<HandleGameplay>& s) {
    // The strings are separate from the C++ names, so renaming a member does not rename its entry
    // here.
    s.Field("Mode", &HandleGameplay::Mode)
        .Field("_ArcadeGravityDirection", &HandleGameplay::_ArcadeGravityDirection)
        .Field("ArcadeExplosionItems", &HandleGameplay::ArcadeExplosionItems)
        .Field("ArcadeExplosionItemsLockedCouple",
               &HandleGameplay::ArcadeExplosionItemsLockedCouple)
        .Field("matrixSize", &HandleGameplay::matrixSize)
        .Field("maxTypeOfItems", &HandleGameplay::maxTypeOfItems)
        .Field("onetObj", &HandleGameplay::onetObj)
        .Field("timer", &HandleGameplay::timer)
        .Field("sizeOfItem", &HandleGameplay::sizeOfItem)
        .Field("isAutoSearch", &HandleGameplay::isAutoSearch)
        .Field("timeb4Search", &HandleGameplay::timeb4Search)
        .Field("rowItems", &HandleGameplay::rowItems)
        .Field("columnItem", &HandleGameplay::columnItem)
        .Field("emptySprite", &HandleGameplay::emptySprite)
        .Field("itemSprites", &HandleGameplay::itemSprites)
        .Field("showUpDelay", &HandleGameplay::showUpDelay)
        .Field("LineEffect", &HandleGameplay::LineEffect)
        .Method("CheckHint", &HandleGameplay::CheckHint)
        .Method("CheckAvailableItems", &HandleGameplay::CheckAvailableItems)
        .Method("Swap", &HandleGameplay::Swap)
        .Method("ShowupOnet", &HandleGameplay::ShowupOnet);
}

namespace {
struct GridShape {
    int rows = 0, cols = 0;
    float cell = 0;
};

// Where the grid's size comes from: the board's own settings or one of the fixed sizes;
// false for any other source.
bool ShapeOf(MatrixSize source, int rowItems, int columnItem, float sizeOfItem, GridShape& out) {
    // There is no default case: a value outside the four falls through to false and leaves `out`
    // as it was.
    switch (source) {
        case MatrixSize::Custom:
            out = {rowItems, columnItem, sizeOfItem};
            return true;
        case MatrixSize::Large:
            out = {MatrixDefault::LargeRow, MatrixDefault::LargeColumn, MatrixDefault::LargeSize};
            return true;
        case MatrixSize::Medium:
            out = {MatrixDefault::MediumRow, MatrixDefault::MediumColumn,
                   MatrixDefault::MediumSize};
            return true;
        case MatrixSize::Small:
            out = {MatrixDefault::SmallRow, MatrixDefault::SmallColumn, MatrixDefault::SmallSize};
            return true;
    }
    return false;
}
}  // namespace

// The deal is only defined for an even number of tiles, at least two, with room
// for every chosen picture and every locked pair; a board outside that is refused.
std::string HandleGameplay::Validate() const {
    // With one of the fixed sizes rowItems and columnItem play no part, so they are not checked
    // then.
    GridShape shape;
    if (!ShapeOf(matrixSize, rowItems, columnItem, sizeOfItem, shape))
        return "matrixSize must be Custom, Large, Medium or Small";
    for (size_t k = 0; k < itemSprites.size(); ++k)
        if (!engine::IsDrawableSpriteName(itemSprites[k].name))
            return "itemSprites entry " + std::to_string(k) + ": \"" + itemSprites[k].name +
                   "\" is not a picture (\"emoji:\" and a picture, or \"ui:NAME\")";
    // Locked pairs count only in Explosion mode, the one mode in which RandomItem adds them;
    // elsewhere 0 is passed and the setting has no effect on the limit.
    return CheckDealLimits(shape.rows, shape.cols, static_cast<int>(itemSprites.size()),
                           maxTypeOfItems,
                           Mode == GameMode::Explosion ? ArcadeExplosionItemsLockedCouple : 0,
                           ArcadeExplosionItems, timer, onetObj.IsSet());
}

void HandleGameplay::Awake() {
    Instance = this;
    gridLayout = GetObject()->GetComponent<engine::GridLayout>();
    auto holder = std::make_unique<engine::Object>("emptyHolder");
    emptyHolder = GetObject()->AddChild(std::move(holder));
    // Must come before BuildGrid, which reads the cell size and column count this may change. Only
    // a Custom matrixSize uses them.
    CheckRatioScreen();
    screen_.Seen(*GetWorld());
    BuildGrid();
    Points.clear();
    listHalf.clear();
    listFull.clear();
    onetItems.clear();
    // BuildGrid numbered the tiles from the same query, so at this point a tile's index is also
    // its place in onetItems. Removals end that; TileWithIndex searches for this reason.
    GetObject()->GetComponentsInChildren(onetItems);
    // Tiles take taps while they open: a pair linked before the layout freezes needs the pitch.
    MeasureGeometry();
    EffectContainer = GetWorld()->AddRoot(std::make_unique<engine::Object>("EffectContainer"));
    rayProber_ = MakeRayProber(*GetWorld());
    // Made once, because it refers to grid_ itself and later changes to the cells need no new
    // prober.
    cellProber_ = std::make_unique<CellProber>(grid_);
}

void HandleGameplay::OnDestroy() {
    // If another board has woken in the meantime, Instance already points to it and must stay.
    if (Instance == this) Instance = nullptr;
}

void HandleGameplay::Start() {
    // The routine waits a second before it does anything, so the deal below is finished by the
    // time it looks for a move.
    StartRoutine(disable());
    std::optional<engine::SharedSequence> shared;
    // Lives until Start returns, so its scope covers both the choice of pictures and their places.
    // A seed of 0 creates none.
    if (sharedDealSeed != 0) shared.emplace(sharedDealSeed);
    RandomItem();
    RandomPosition();
}

namespace {
// A world rectangle in the units of the board's own space, and back.
engine::WorldRect InBoardUnits(const engine::Object& board, const engine::WorldRect& r) {
    // Sizes need only the scale undone: a block 6 wide on a board of world scale 0.5 is 12 units
    // wide in the board's space.
    const engine::Vec2 scale = board.WorldScale();
    return {board.PointFromWorld(r.center), {r.size.x / scale.x, r.size.y / scale.y}};
}
engine::WorldRect InWorldUnits(const engine::Object& board, const engine::WorldRect& r) {
    const engine::Vec2 scale = board.WorldScale();
    return {board.PointToWorld(r.center), {r.size.x * scale.x, r.size.y * scale.y}};
}
}  // namespace

void HandleGameplay::CheckRatioScreen() {
    float ratio = ScreenRatio(*GetWorld());
    engine::Log("Aspect Ratio:" + FormatFloat(ratio));
    const ScreenShape* shape = ShapeFor(ratio);
    // A ratio without a known shape leaves the cell size and the columns as set.
    if (!shape) return;
    engine::Log(shape->label);
    if (shape->cellSize != 0) SetSizeItemPortrait(shape->cellSize);
    // With a shared seed the columns stay as set, so the number of tiles dealt does not depend on
    // the screen's shape.
    if (shape->moreColumns && sharedDealSeed == 0) SetColumnItem();
}

// The size given is for 16 rows, and fewer rows get larger cells: 60 stays 60 for 16 rows, becomes
// 70 for 14 and 80 for 12. Any other row count keeps its own size.
void HandleGameplay::SetSizeItemPortrait(float size) {
    if (rowItems == 16)
        sizeOfItem = size;
    else if (rowItems == 14)
        sizeOfItem = size + 10;
    else if (rowItems == 12)
        sizeOfItem = size + 20;
}

void HandleGameplay::SetColumnItem() {
    // Adding two columns keeps the tile count even: 12 × 7 = 84 becomes 12 × 9 = 108.
    if (rowItems == 12 || rowItems == 14 || rowItems == 16) columnItem += 2;
}

void HandleGameplay::SetSizeItemLandscapeLeft(float size) {
    if (columnItem == 16)
        sizeOfItem = size;
    else if (columnItem == 14)
        sizeOfItem = size + 10;
    else if (columnItem == 12)
        sizeOfItem = size + 20;
}

void HandleGameplay::SetRowItem() {
    if (columnItem == 12 || columnItem == 14 || columnItem == 16) rowItems += 2;
}

// Creates the tiles, lays them out, records where the board and its block stand, then fits the
// board to the screen. The record has to come before the fit, because FollowScreen returns to it
// each time the screen changes; otherwise successive fits would build on one another.
void HandleGameplay::BuildGrid() {
    GridShape shape;
    if (!ShapeOf(matrixSize, rowItems, columnItem, sizeOfItem, shape)) return;
    const int rows = shape.rows, cols = shape.cols;
    const float cell = shape.cell;
    rows_ = rows;
    columns_ = cols;
    if (gridLayout) {
        gridLayout->cellSize = {cell, cell};
        gridLayout->constraintCount = cols;
    }
    for (int k = 0; k < rows * cols; ++k) {
        engine::Object* tile = engine::Instantiate(*GetWorld(), onetObj, GetObject());
        if (!tile) return;
        tile->SetName("Tile" + std::to_string(k));
        tile->SetLocalScale({1, 1, 1});
    }
    // The tiles need their places now, as the block and the cell points below are read from them.
    if (gridLayout) gridLayout->Apply();
    std::vector<OnetItem*> tiles;
    GetObject()->GetComponentsInChildren(tiles);
    engine::Object& board = *GetObject();
    builtAt_ = board.Rect().anchoredPosition;
    builtScale_ = board.LocalScale();
    const engine::WorldRect block = BlockOf(tiles);
    // Kept in board units because the fit changes the board's scale, which would make a world
    // rectangle stale.
    builtBlock_ = InBoardUnits(board, block);
    FitToScreen();
    for (size_t k = 0; k < tiles.size(); ++k) tiles[k]->index = static_cast<int>(k);
    // Local positions are read, so it makes no difference that the board has already been fitted.
    ReadCells(tiles, laidOut_);
}

// Takes the pitch from the first two tiles and the corners from the first and last, so the list
// must be whole and in layout order. A list too short for either leaves the old points and flags
// alone.
void HandleGameplay::ReadCells(const std::vector<OnetItem*>& tiles, CellPoints& cells) {
    auto at = [&](size_t k) { return tiles[k]->GetObject()->LocalPosition().XY(); };
    if (tiles.size() >= 2) {
        cells.pitchFrom = at(0);
        cells.pitchTo = at(1);
        cells.hasPitch = true;
    }
    if (!tiles.empty()) {
        cells.first = at(0);
        cells.last = at(tiles.size() - 1);
        cells.hasCorners = true;
    }
}

engine::Vec2 HandleGameplay::ToWorld(engine::Vec2 inBoard) const {
    return GetObject()->PointToWorld(inBoard);
}

// In world units, so it includes the board's scale: points 100 apart on a board of world scale
// 0.01 give 1. It is 0 until two tiles have been measured.
float HandleGameplay::Pitch() const {
    if (!measured_.hasPitch) return 0;
    return engine::Distance(ToWorld(measured_.pitchFrom), ToWorld(measured_.pitchTo));
}

engine::Vec2 HandleGameplay::MinPoint() const {
    return measured_.hasCorners ? ToWorld(measured_.first) : engine::Vec2{};
}

engine::Vec2 HandleGameplay::MaxPoint() const {
    return measured_.hasCorners ? ToWorld(measured_.last) : engine::Vec2{};
}

float HandleGameplay::CellPitch() const {
    const float measured = Pitch();
    if (measured > 0) return measured;
    // Falls back on the points BuildGrid read when the measured pitch is missing or zero.
    if (!laidOut_.hasPitch) return 0;
    return engine::Distance(ToWorld(laidOut_.pitchFrom), ToWorld(laidOut_.pitchTo));
}

bool HandleGameplay::LayoutFrozen() const {
    // A board without a layout counts as frozen. Callers depend on that, using gridLayout without
    // a null test once this has returned false.
    return !gridLayout || !gridLayout->IsEnabled();
}

engine::Vec2 HandleGameplay::CellCentre(int row, int column) const {
    const CellPoints& cells = Cells();
    const float p = cells.Pitch();
    // With the first cell at (-300, 400) and a pitch of 100, row 2, column 3 is (0, 200) in board
    // units before it is taken to the world.
    return ToWorld({cells.first.x + column * p, cells.first.y - row * p});
}

void HandleGameplay::NearestCell(engine::Vec2 point, int& row, int& column) const {
    const CellPoints& cells = Cells();
    const float p = cells.Pitch();
    // Without a pitch the division below has no meaning, so every point is reported as cell (0,
    // 0).
    if (p <= 0) {
        row = column = 0;
        return;
    }
    const engine::Vec2 at = GetObject()->PointFromWorld(point);
    // With the first cell at (-300, 400) and a pitch of 100, the board point (40, 230) gives 1.7
    // and 3.4, so row 2, column 3. Nothing is clamped: points off the grid give negative or too
    // large numbers.
    row = static_cast<int>(std::lround((cells.first.y - at.y) / p));
    column = static_cast<int>(std::lround((at.x - cells.first.x) / p));
}

// Builds half the deal in listHalf and copies it twice into listFull. With 80 tiles and 30
// pictures, 10 extra pairs make a half of 40 and a full list of 80. In Explosion mode with 4
// locked couples only 6 extra pairs are added: the half is 36, the full list 72, and 8 locked
// tiles bring it to 80.
void HandleGameplay::RandomItem() {
    listHalf.clear();
    listFull.clear();
    int T = static_cast<int>(onetItems.size());
    std::vector<engine::Sprite> pool = itemSprites;
    std::vector<engine::Sprite> chosen;
    int n = std::min(maxTypeOfItems, static_cast<int>(itemSprites.size()));
    for (int k = 0; k < n; ++k) {
        // The pick leaves the pool, so no entry of itemSprites is chosen twice. The upper bound is
        // exclusive, as the index into pool needs.
        int pick = engine::RandomRange(0, static_cast<int>(pool.size()));
        chosen.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
    for (int index = 0; index < n; ++index)
        listHalf.push_back({index, chosen[index], false, false});
    engine::Log(engine::EnumName(Mode));
    int extra = T / 2 - static_cast<int>(listHalf.size());
    // Extra pairs may repeat a chosen picture. The half goes in twice even when count is 0 or
    // less, so this must be called exactly once per deal.
    auto addExtraPairs = [&](int count) {
        while (count > 0) {
            int k = engine::RandomRange(0, n);
            listHalf.push_back({k, chosen[k], false, false});
            --count;
        }
        listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
        listFull.insert(listFull.end(), listHalf.begin(), listHalf.end());
    };
    if (Mode == GameMode::Explosion) {
        addExtraPairs(extra - ArcadeExplosionItemsLockedCouple);
        if (ArcadeExplosionItemsLockedCouple >= 1) {
            for (int k = 0; k < 2 * ArcadeExplosionItemsLockedCouple; ++k) {
                // Drawn from the growing list, so a copy may come from a tile that is itself
                // locked; both flags are therefore set outright.
                Item copy = listFull[engine::RandomRange(0, static_cast<int>(listFull.size()))];
                copy.isLocked = true;
                copy.isExplosion = false;
                listFull.push_back(copy);
            }
            engine::Log("XXXX" + std::to_string(listFull.size()));
        }
    } else {
        addExtraPairs(extra);
    }
    // Draws may land on the same tile again, so ArcadeExplosionItems is the most tiles marked, not
    // the exact number. Locked tiles can be drawn too. An empty list is skipped because there
    // would be nothing to index.
    if ((Mode == GameMode::Explosion || Mode == GameMode::TimeChallenge) && !listFull.empty())
        for (int k = 0; k < ArcadeExplosionItems; ++k)
            listFull[engine::RandomRange(0, static_cast<int>(listFull.size()))].isExplosion = true;
}

// Shuffles by moving random entries from listFull to mixed, which leaves listFull empty. The count
// is taken first because the list shrinks during the loop.
void HandleGameplay::RandomPosition() {
    std::vector<Item> mixed;
    size_t count = listFull.size();
    for (size_t k = 0; k < count; ++k) {
        int pick = engine::RandomRange(0, static_cast<int>(listFull.size()));
        mixed.push_back(listFull[pick]);
        listFull.erase(listFull.begin() + pick);
    }
    engine::Log("mixedListOnet size: " + std::to_string(mixed.size()) +
                "onetItem size: " + std::to_string(onetItems.size()));
    for (size_t t = 0; t < onetItems.size() && t < mixed.size(); ++t)
        onetItems[t]->Init(mixed[t].sprite, mixed[t].ID, mixed[t].isLocked, mixed[t].isExplosion);
    // Lets Update begin opening the tiles, now that each has its picture.
    allowShowup = true;
}

// The corner cells are read again when play starts; knowing them now keeps the first move
// check inside the ring.
void HandleGameplay::MeasureGeometry() {
    ReadCells(onetItems, measured_);
}

engine::Routine HandleGameplay::disable() {
    co_await engine::Seconds(1.0);
    // If a tile was removed during the first second, ForgetTile has already frozen the layout and
    // this is skipped; applying it then would close the gap. Otherwise the order matters: place
    // the tiles, measure them, then freeze.
    if (!LayoutFrozen()) {
        gridLayout->Apply();
        MeasureGeometry();
        gridLayout->SetEnabled(false);
    }
    SpawnEmptyObject();
    // A random deal may offer no move at all, in which case Swap is called before the player is
    // stuck.
    if (!FindAnyMove(true)) Swap();
}

// Called after the layout is frozen, so the markers stand at the tiles' settled centres. They hang
// under emptyHolder, a child of the board, and so move and scale with it.
void HandleGameplay::SpawnEmptyObject() {
    if (!emptySprite.IsSet()) return;
    for (OnetItem* tile : onetItems) {
        engine::Object* marker =
            engine::Instantiate(*GetWorld(), emptySprite, emptyHolder, tile->Centre());
        if (marker) marker->SetLocalScale({1, 1, 1});
    }
}

// Into the room between the display's panels: smaller where the grid would not fit, larger
// where the screen's shape leaves room to spare (the ring's columns kept on screen).
void HandleGameplay::FitToScreen() {
    engine::Object& board = *GetObject();
    // Read before the fit, since this room is as wide as the board's rectangle and the fit may
    // scale that.
    const engine::WorldRect room = RoomBetweenPanels(*GetWorld(), board);
    FitBlockToFrame(board, InWorldUnits(board, builtBlock_), BoardFrame(*GetWorld(), board));
    const ScreenShape* shape = ShapeFor(ScreenRatio(*GetWorld()));
    // Also keeps the division by columns_ below from dividing by zero.
    if (!shape || columns_ <= 0) return;
    // Worked out afresh, because the fit above may have moved or scaled the board.
    const engine::WorldRect block = InWorldUnits(board, builtBlock_);
    // The side room is one column: a block 800 wide with 8 columns keeps 100 free at each side.
    GrowBlockIntoFrame(board, block, block.size.x / columns_, room, shape->boardGrowsUpTo);
}

// The board goes back to where its grid was built and is fitted again, so a screen that
// grows back gives the board back its room. Its cells are in its own units and move with it,
// as the tiles do.
void HandleGameplay::FollowScreen() {
    engine::Object& board = *GetObject();
    // A falling tile keeps falling towards its cell: its aim, held in the board's units
    // across the move.
    std::vector<std::pair<Moving*, engine::Vec2>> falling;
    // Runs before the board is reset, because PointFromWorld depends on where the board stands
    // now.
    for (OnetItem* tile : onetItems) {
        Moving* moving = tile->GetObject()->GetComponent<Moving>();
        if (moving && moving->IsEnabled())
            falling.emplace_back(moving, board.PointFromWorld(moving->targetPos.XY()));
    }
    board.SetLocalScale(builtScale_);
    board.SetAnchoredPosition(builtAt_);
    FitToScreen();
    for (auto& [moving, aim] : falling) {
        const engine::Vec2 target = board.PointToWorld(aim);
        moving->targetPos = {target.x, target.y, moving->targetPos.z};
    }
    // The cell grid holds world positions, which the move has made stale.
    MarkGridDirty();
}

void HandleGameplay::Update(float dt) {
    // Comes first, so the rest of the frame works with the board in its new place.
    if (screen_.Changed(*GetWorld())) FollowScreen();
    GameManager* gm = GameManager::Instance;
    if (gm && gm->State == GameState::Playing) {
        ArcadeMode();
        // Gives one hint per wait: the flag is cleared after CheckHint and stays so until
        // RemoveOnet sets it again from isAutoSearch.
        if (isAllowSearch) {
            timeSearchCounting += dt;
            if (timeSearchCounting >= timeb4Search) {
                CheckHint();
                isAllowSearch = false;
            }
        }
    }
    timeShowUp += dt;
    if (allowShowup && timeShowUp >= showUpDelay) {
        // Reset rather than reduced by the delay, so a long frame opens one step and not several.
        timeShowUp = 0;
        int T = static_cast<int>(onetItems.size());
        // Opens from both ends towards the middle: with 6 tiles the steps are 0 and 5, 1 and 4, 2
        // and 3, and then i = 3 ends it. The bounds are tested because tiles can be removed while
        // the board opens.
        if (i < T) onetItems[i]->ShowUp();
        if (T - 1 - i >= 0 && T - 1 - i != i) onetItems[T - 1 - i]->ShowUp();
        ++i;
        if (i >= T / 2) {
            allowShowup = false;
            if (MenuManager::Instance) MenuManager::Instance->FinishInit();
        }
    }
}

void HandleGameplay::ShowupOnet() {
    for (OnetItem* tile : onetItems) tile->ShowUp();
}

// Goes by each tile's present centre, so a moving tile counts for the cell it is nearest to. Tiles
// marked for destruction are passed over, and the first match wins.
OnetItem* HandleGameplay::TileAt(int row, int column) const {
    for (OnetItem* tile : onetItems) {
        if (tile->GetObject()->IsMarkedForDestroy()) continue;
        int r, c;
        NearestCell(tile->Centre(), r, c);
        if (r == row && c == column) return tile;
    }
    return nullptr;
}

OnetItem* HandleGameplay::TileWithIndex(int index) const {
    for (OnetItem* tile : onetItems)
        if (tile->index == index) return tile;
    return nullptr;
}

void HandleGameplay::ForgetTile(OnetItem* tile) {
    // The other tiles keep their cells: a live layout would close the gap once this one is gone.
    if (!LayoutFrozen()) gridLayout->SetEnabled(false);
    // A link at rest frees two cells: follow it in place rather than reading every tile again.
    bool current = GridIsCurrent();
    onetItems.erase(std::remove(onetItems.begin(), onetItems.end(), tile), onetItems.end());
    int r, c;
    // Only a grid that was current before the removal may be patched. The tile count and the
    // transform signature are updated along with the cell so that the three keep agreeing.
    if (current && FindCellOf(tile, r, c)) {
        grid_.Set(r, c, -1, kNoTile);
        --gridTiles_;
        gridTransforms_ = TransformsSignature();
    } else {
        MarkGridDirty();
    }
}

// Takes a tile off without the bookkeeping of RemoveOnet: no success check and no restart of the
// hint clock. The collider and the tile are switched off at once rather than left to Destroy.
void HandleGameplay::TakeOff(OnetItem* tile) {
    ForgetTile(tile);
    if (auto* box = tile->GetObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    tile->SetEnabled(false);
    GetWorld()->Destroy(tile->GetObject());
}

// The tile must leave the list first, since an empty list is what reports success. In
// TimeChallenge each removal sets the manager's time back to 0. The tile's object is not destroyed
// here.
void HandleGameplay::RemoveOnet(OnetItem* item) {
    ForgetTile(item);
    GameManager* gm = GameManager::Instance;
    if (onetItems.empty() && gm) gm->Success();
    if (Mode == GameMode::TimeChallenge && gm) gm->time = 0;
    timeSearchCounting = 0;
    isAllowSearch = isAutoSearch;
}

void HandleGameplay::IPlay() {
    if (GameManager::Instance) GameManager::Instance->Timer = timer;
    // Reads only the corners again; the pitch stays as measured, and an empty board keeps its
    // earlier corners.
    if (!onetItems.empty()) {
        measured_.first = onetItems.front()->GetObject()->LocalPosition().XY();
        measured_.last = onetItems.back()->GetObject()->LocalPosition().XY();
        measured_.hasCorners = true;
    }
}

}  // namespace onet
