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
#include "game/tiles/OnetItem.h"
#include "game/ui/MenuManager.h"

namespace onet {

HandleGameplay* HandleGameplay::Instance = nullptr;

ONET_TYPE_TABLE(HandleGameplay)

void HandleGameplay::Describe(engine::Schema<HandleGameplay>& s) {
    s.Field("Mode", &HandleGameplay::Mode)
        .Field("_ArcadeGravityDirection", &HandleGameplay::_ArcadeGravityDirection)
        .Field("ArcadeExplosionItems", &HandleGameplay::ArcadeExplosionItems)
        .Field("ArcadeExplosionItemsLockedCouple", &HandleGameplay::ArcadeExplosionItemsLockedCouple)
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
        case MatrixSize::Custom: out = {rowItems, columnItem, sizeOfItem}; return true;
        case MatrixSize::Large:
            out = {MatrixDefault::LargeRow, MatrixDefault::LargeColumn, MatrixDefault::LargeSize};
            return true;
        case MatrixSize::Medium:
            out = {MatrixDefault::MediumRow, MatrixDefault::MediumColumn, MatrixDefault::MediumSize};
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
    return CheckDealLimits(shape.rows, shape.cols, static_cast<int>(itemSprites.size()), maxTypeOfItems,
                           Mode == GameMode::Explosion ? ArcadeExplosionItemsLockedCouple : 0,
                           ArcadeExplosionItems, timer, onetObj.IsSet());
}

void HandleGameplay::Awake() {
    Instance = this;
    gridLayout = GetObject()->GetComponent<engine::GridLayout>();
    auto holder = std::make_unique<engine::Object>("emptyHolder");
    emptyHolder = GetObject()->AddChild(std::move(holder));
    CheckRatioScreen();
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

void HandleGameplay::CheckRatioScreen() {
    engine::World& w = *GetWorld();
    float ratio = static_cast<float>(w.ScreenHeight()) / static_cast<float>(w.ScreenWidth());
    engine::Log("Aspect Ratio:" + FormatFloat(ratio));
    double r = ratio;
    // Taller screens keep the board's own settings; wider ones get smaller cells
    // and, from 2:3 on, two more columns.
    if (r > 2.3) engine::Log("9:21");
    else if (r > 2.201) engine::Log("9:20");
    else if (r > 2.101) engine::Log("9:19");
    else if (r > 1.901) engine::Log("9:18");
    else if (r > 1.801) engine::Log("9:17");
    else if (r > 1.701) engine::Log("9:16");
    else if (r > 1.601) {
        engine::Log("3:5");
        SettingPopUp(625, 1);
        SetSizeItemPortrait(77);
    } else if (r > 1.501) {
        engine::Log("10:16");
        SettingPopUp(600, 1);
        SetSizeItemPortrait(73);
    } else if (r > 1.401) {
        engine::Log("2:3");
        SettingPopUp(560, 1);
        SetSizeItemPortrait(65);
        SetColumnItem();
    } else if (r > 1.301) {
        engine::Log("3:4");
        SettingPopUp(495, 1);
        SetSizeItemPortrait(60);
        SetColumnItem();
    }
}

void HandleGameplay::SettingPopUp(float y, float sizePopUP) {
    engine::Object* popUp = GetWorld()->Find("PopUp");
    if (!popUp) return;
    popUp->SetAnchoredPosition({0, y});
    popUp->SetLocalScale({sizePopUP, sizePopUP, 1});
}

void HandleGameplay::SetSizeItemPortrait(float size) {
    if (rowItems == 16) sizeOfItem = size;
    else if (rowItems == 14) sizeOfItem = size + 10;
    else if (rowItems == 12) sizeOfItem = size + 20;
}

void HandleGameplay::SetColumnItem() {
    if (rowItems == 12 || rowItems == 14 || rowItems == 16) columnItem += 2;
}

void HandleGameplay::SetSizeItemLandscapeLeft(float size) {
    if (columnItem == 16) sizeOfItem = size;
    else if (columnItem == 14) sizeOfItem = size + 10;
    else if (columnItem == 12) sizeOfItem = size + 20;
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
    FitBoardToFrame(*GetObject(), tiles, BoardFrame(*GetWorld(), *GetObject()));
    for (size_t k = 0; k < tiles.size(); ++k) tiles[k]->index = static_cast<int>(k);
    if (!tiles.empty()) layoutOrigin_ = tiles[0]->Centre();
    if (tiles.size() >= 2) layoutPitch_ = engine::Distance(tiles[0]->Centre(), tiles[1]->Centre());
}

bool HandleGameplay::LayoutFrozen() const { return !gridLayout || !gridLayout->IsEnabled(); }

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
    for (int index = 0; index < n; ++index) listHalf.push_back({index, chosen[index], false, false});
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
    engine::Log("mixedListOnet size: " + std::to_string(mixed.size()) + "onetItem size: " +
                std::to_string(onetItems.size()));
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
        engine::Object* marker = engine::Instantiate(*GetWorld(), emptySprite, emptyHolder, tile->Centre());
        if (marker) marker->SetLocalScale({1, 1, 1});
    }
}

void HandleGameplay::Update(float dt) {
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
