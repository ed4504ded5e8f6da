#include "game/board/HandleGameplay.h"

#include <algorithm>
#include <cmath>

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
#include "game/control/GameManager.h"
#include "game/tiles/Moving.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/MenuManager.h"

namespace onet {

HandleGameplay* HandleGameplay::Instance = nullptr;

ONET_TYPE_TABLE(HandleGameplay)

void HandleGameplay::Describe(engine::Schema<HandleGameplay>& s) {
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
    GridShape shape;
    if (!ShapeOf(matrixSize, rowItems, columnItem, sizeOfItem, shape))
        return "matrixSize must be Custom, Large, Medium or Small";
    for (size_t k = 0; k < itemSprites.size(); ++k)
        if (!engine::IsDrawableSpriteName(itemSprites[k].name))
            return "itemSprites entry " + std::to_string(k) + ": \"" + itemSprites[k].name +
                   "\" is not a picture (\"emoji:\" and a picture, or \"ui:NAME\")";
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
    CheckRatioScreen();
    screen_.Seen(*GetWorld());
    BuildGrid();
    Points.clear();
    listHalf.clear();
    listFull.clear();
    onetItems.clear();
    GetObject()->GetComponentsInChildren(onetItems);
    // Tiles take taps while they open: a pair linked before the layout freezes needs the pitch.
    MeasureGeometry();
    EffectContainer = GetWorld()->AddRoot(std::make_unique<engine::Object>("EffectContainer"));
    rayProber_ = MakeRayProber(*GetWorld());
    cellProber_ = std::make_unique<CellProber>(grid_);
}

void HandleGameplay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HandleGameplay::Start() {
    StartRoutine(disable());
    RandomItem();
    RandomPosition();
}

namespace {
// One shape of screen in the board's table, tried from the tallest down: the first row
// whose test holds applies. Taller screens keep the board's own settings; wider ones get
// smaller cells and, from 2:3 on, two more columns.
struct ScreenShape {
    double above;  // the screen's height / width must be strictly greater
    const char* label;
    float popUpY;    // 0: the top panel stays where the display put it
    float cellSize;  // for 16 rows; 0: the board's own
    bool moreColumns;
};
constexpr ScreenShape kScreenShapes[] = {
    {2.3, "9:21", 0, 0, false},     {2.201, "9:20", 0, 0, false},     {2.101, "9:19", 0, 0, false},
    {1.901, "9:18", 0, 0, false},   {1.801, "9:17", 0, 0, false},     {1.701, "9:16", 0, 0, false},
    {1.601, "3:5", 625, 77, false}, {1.501, "10:16", 600, 73, false}, {1.401, "2:3", 560, 65, true},
    {1.301, "3:4", 495, 60, true},
};

float ScreenRatio(const engine::World& w) {
    return static_cast<float>(w.ScreenHeight()) / static_cast<float>(w.ScreenWidth());
}

// A world rectangle in the units of the board's own space, and back.
engine::WorldRect InBoardUnits(const engine::Object& board, const engine::WorldRect& r) {
    const engine::Vec2 at = board.WorldPosition().XY(), scale = board.WorldScale();
    return {{(r.center.x - at.x) / scale.x, (r.center.y - at.y) / scale.y},
            {r.size.x / scale.x, r.size.y / scale.y}};
}
engine::WorldRect InWorldUnits(const engine::Object& board, const engine::WorldRect& r) {
    const engine::Vec2 at = board.WorldPosition().XY(), scale = board.WorldScale();
    return {{at.x + r.center.x * scale.x, at.y + r.center.y * scale.y},
            {r.size.x * scale.x, r.size.y * scale.y}};
}

// The row a screen of this ratio takes; null when none holds.
const ScreenShape* ShapeFor(float ratio) {
    for (const ScreenShape& shape : kScreenShapes)
        if (static_cast<double>(ratio) > shape.above) return &shape;
    return nullptr;
}
}  // namespace

void HandleGameplay::CheckRatioScreen() {
    float ratio = ScreenRatio(*GetWorld());
    engine::Log("Aspect Ratio:" + FormatFloat(ratio));
    const ScreenShape* shape = ShapeFor(ratio);
    if (!shape) return;
    engine::Log(shape->label);
    if (shape->popUpY != 0) PlacePopUp(shape->popUpY);
    if (shape->cellSize != 0) SetSizeItemPortrait(shape->cellSize);
    if (shape->moreColumns) SetColumnItem();
}

void HandleGameplay::PlacePopUp(float y) {
    engine::Object* popUp = GetWorld()->Find("PopUp");
    if (!popUp) return;
    if (!popUpKnown_) {
        popUpAt_ = popUp->Rect().anchoredPosition;
        popUpScale_ = popUp->LocalScale();
        popUpKnown_ = true;
    }
    if (y != 0) {
        SettingPopUp(y, 1);
    } else {
        popUp->SetAnchoredPosition(popUpAt_);
        popUp->SetLocalScale(popUpScale_);
    }
}

void HandleGameplay::SettingPopUp(float y, float sizePopUP) {
    engine::Object* popUp = GetWorld()->Find("PopUp");
    if (!popUp) return;
    popUp->SetAnchoredPosition({0, y});
    popUp->SetLocalScale({sizePopUP, sizePopUP, 1});
}

void HandleGameplay::SetSizeItemPortrait(float size) {
    if (rowItems == 16)
        sizeOfItem = size;
    else if (rowItems == 14)
        sizeOfItem = size + 10;
    else if (rowItems == 12)
        sizeOfItem = size + 20;
}

void HandleGameplay::SetColumnItem() {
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
    if (gridLayout) gridLayout->Apply();
    std::vector<OnetItem*> tiles;
    GetObject()->GetComponentsInChildren(tiles);
    engine::Object& board = *GetObject();
    builtAt_ = board.Rect().anchoredPosition;
    builtScale_ = board.LocalScale();
    const engine::WorldRect block = BlockOf(tiles);
    builtBlock_ = InBoardUnits(board, block);
    FitBlockToFrame(board, block, BoardFrame(*GetWorld(), board));
    for (size_t k = 0; k < tiles.size(); ++k) tiles[k]->index = static_cast<int>(k);
    if (!tiles.empty()) layoutOrigin_ = tiles[0]->Centre();
    if (tiles.size() >= 2) layoutPitch_ = engine::Distance(tiles[0]->Centre(), tiles[1]->Centre());
}

bool HandleGameplay::LayoutFrozen() const {
    return !gridLayout || !gridLayout->IsEnabled();
}

engine::Vec2 HandleGameplay::CellCentre(int row, int column) const {
    float p = CellPitch();
    engine::Vec2 origin = distance2items > 0 ? minPoint : layoutOrigin_;
    return {origin.x + column * p, origin.y - row * p};
}

void HandleGameplay::NearestCell(engine::Vec2 point, int& row, int& column) const {
    float p = CellPitch();
    engine::Vec2 origin = distance2items > 0 ? minPoint : layoutOrigin_;
    if (p <= 0) {
        row = column = 0;
        return;
    }
    row = static_cast<int>(std::lround((origin.y - point.y) / p));
    column = static_cast<int>(std::lround((point.x - origin.x) / p));
}

void HandleGameplay::RandomItem() {
    listHalf.clear();
    listFull.clear();
    int T = static_cast<int>(onetItems.size());
    std::vector<engine::Sprite> pool = itemSprites;
    std::vector<engine::Sprite> chosen;
    int n = std::min(maxTypeOfItems, static_cast<int>(itemSprites.size()));
    for (int k = 0; k < n; ++k) {
        int pick = engine::RandomRange(0, static_cast<int>(pool.size()));
        chosen.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
    for (int index = 0; index < n; ++index)
        listHalf.push_back({index, chosen[index], false, false});
    engine::Log(engine::EnumName(Mode));
    int extra = T / 2 - static_cast<int>(listHalf.size());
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
    if ((Mode == GameMode::Explosion || Mode == GameMode::TimeChallenge) && !listFull.empty())
        for (int k = 0; k < ArcadeExplosionItems; ++k)
            listFull[engine::RandomRange(0, static_cast<int>(listFull.size()))].isExplosion = true;
}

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
    allowShowup = true;
}

void HandleGameplay::MeasureGeometry() {
    if (onetItems.size() >= 2)
        distance2items = engine::Distance(onetItems[0]->Centre(), onetItems[1]->Centre());
    // The corner cells are recorded again when play starts; knowing them now keeps
    // the first move check inside the ring.
    if (!onetItems.empty()) {
        minPoint = onetItems.front()->Centre();
        maxPoint = onetItems.back()->Centre();
    }
}

engine::Routine HandleGameplay::disable() {
    co_await engine::Seconds(1.0);
    if (!LayoutFrozen()) {
        gridLayout->Apply();
        MeasureGeometry();
        gridLayout->SetEnabled(false);
    }
    SpawnEmptyObject();
    if (!FindAnyMove(true)) Swap();
}

void HandleGameplay::SpawnEmptyObject() {
    if (!emptySprite.IsSet()) return;
    for (OnetItem* tile : onetItems) {
        engine::Object* marker =
            engine::Instantiate(*GetWorld(), emptySprite, emptyHolder, tile->Centre());
        if (marker) marker->SetLocalScale({1, 1, 1});
    }
}

// The board goes back to where its grid was built and is fitted again, so a screen that
// grows back gives the board back its room. Everything the board measured in world units
// moves with it, as the tiles do.
void HandleGameplay::FollowScreen() {
    const ScreenShape* shape = ShapeFor(ScreenRatio(*GetWorld()));
    PlacePopUp(shape ? shape->popUpY : 0);
    engine::Object& board = *GetObject();
    const engine::Vec2 wasAt = board.WorldPosition().XY(), wasScale = board.WorldScale();
    board.SetLocalScale(builtScale_);
    board.SetAnchoredPosition(builtAt_);
    FitBlockToFrame(board, InWorldUnits(board, builtBlock_), BoardFrame(*GetWorld(), board));

    const engine::Vec2 at = board.WorldPosition().XY(), nowScale = board.WorldScale();
    const engine::Vec2 ratio{nowScale.x / wasScale.x, nowScale.y / wasScale.y};
    auto follow = [&](engine::Vec2 p) {
        return engine::Vec2{at.x + (p.x - wasAt.x) * ratio.x, at.y + (p.y - wasAt.y) * ratio.y};
    };
    minPoint = follow(minPoint);
    maxPoint = follow(maxPoint);
    layoutOrigin_ = follow(layoutOrigin_);
    distance2items *= ratio.x;
    layoutPitch_ *= ratio.x;
    // A falling tile keeps falling towards its cell.
    for (OnetItem* tile : onetItems) {
        Moving* moving = tile->GetObject()->GetComponent<Moving>();
        if (!moving || !moving->IsEnabled()) continue;
        const engine::Vec2 target = follow(moving->targetPos.XY());
        moving->targetPos = {target.x, target.y, moving->targetPos.z};
    }
    MarkGridDirty();
}

void HandleGameplay::Update(float dt) {
    if (screen_.Changed(*GetWorld())) FollowScreen();
    GameManager* gm = GameManager::Instance;
    if (gm && gm->State == GameState::Playing) {
        ArcadeMode();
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
        timeShowUp = 0;
        int T = static_cast<int>(onetItems.size());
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
    if (current && FindCellOf(tile, r, c)) {
        grid_.Set(r, c, -1, kNoTile);
        --gridTiles_;
        gridTransforms_ = TransformsSignature();
    } else {
        MarkGridDirty();
    }
}

void HandleGameplay::TakeOff(OnetItem* tile) {
    ForgetTile(tile);
    if (auto* box = tile->GetObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    tile->SetEnabled(false);
    GetWorld()->Destroy(tile->GetObject());
}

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
    if (!onetItems.empty()) {
        minPoint = onetItems.front()->Centre();
        maxPoint = onetItems.back()->Centre();
    }
}

}  // namespace onet
