#pragma once
// The board controller: grid size and geometry, the deal, the board's life
// from creation to the last tile, hints and move checks, the reshuffle,
// gravity and explosions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ScreenWatch.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/board/AxisRays.h"
#include "game/board/CellGrid.h"
#include "game/board/MatrixDefault.h"
#include "game/common/GameTypes.h"
#include "game/tiles/LinkSearch.h"

namespace engine {
class GridLayout;
}

namespace onet {

class OnetItem;

class HandleGameplay : public engine::Component, public IListener {
    ONET_COMPONENT(HandleGameplay)
public:
    static HandleGameplay* Instance;

    // Settings.
    GameMode Mode = GameMode::ClassicEasy;
    ArcadeGravityDirection _ArcadeGravityDirection = ArcadeGravityDirection::Up;
    int ArcadeExplosionItems = 2;
    int ArcadeExplosionItemsLockedCouple = 1;
    MatrixSize matrixSize = MatrixSize::Custom;
    int maxTypeOfItems = 30;
    engine::TemplateRef onetObj;
    float timer = 300;
    float sizeOfItem = 35;
    bool isAutoSearch = true;
    float timeb4Search = 10;
    int rowItems = 7;
    int columnItem = 12;
    engine::TemplateRef emptySprite;
    std::vector<engine::Sprite> itemSprites;
    float showUpDelay = 0.1f;
    engine::TemplateRef LineEffect;
    // Set before the board is switched on, for a board every player gets alike (the daily
    // challenge): its deal comes from this seed on the portable generator, and it keeps its
    // own columns on every screen shape. 0: the game's own sequence.
    std::uint64_t sharedDealSeed = 0;

    // Geometry and life.
    engine::GridLayout* gridLayout = nullptr;
    engine::Object* emptyHolder = nullptr;
    std::vector<OnetItem*> onetItems;
    engine::Handle<OnetItem> startItem;
    std::vector<Item> listHalf;
    std::vector<Item> listFull;
    float timeShowUp = 0;
    int i = 0;
    bool allowShowup = false;
    bool isAllowSearch = false;
    float timeSearchCounting = 0;
    std::vector<engine::Vec2> Points;
    int numberLine = 0;
    engine::Object* EffectContainer = nullptr;
    engine::Handle<OnetItem> hint1;
    engine::Handle<OnetItem> hint2;

    std::string Validate() const override;

    // The grid the board built: rows × columns, counted once at creation.
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // Where cell (row, column) lies: from the measured geometry once the board froze,
    // from the layout before. Rows count from the top, columns from the left.
    engine::Vec2 CellCentre(int row, int column) const;
    // The cell a point is nearest to (outside the grid for points in the ring or beyond).
    void NearestCell(engine::Vec2 p, int& row, int& column) const;
    float CellPitch() const;
    // The measured geometry in world units, as the board stands now: the pitch between cells
    // (0 until measured) and the centres of the top-left and bottom-right cells.
    float Pitch() const;
    engine::Vec2 MinPoint() const;
    engine::Vec2 MaxPoint() const;
    // The tile in play standing nearest to cell (row, column), or null.
    OnetItem* TileAt(int row, int column) const;
    // The tile in play with this index (OnetItem::index), or null.
    OnetItem* TileWithIndex(int index) const;
    // Takes a tile off the board at once, with no score, effect or notification: out of
    // play, its box switched off, its object destroyed at the end of the frame.
    void TakeOff(OnetItem* tile);
    // The layout no longer moves the tiles: one second after the board starts, or once a tile left.
    bool LayoutFrozen() const;

    void RemoveOnet(OnetItem* item);
    void ShowupOnet();
    void CheckHint();
    // A pair the player could link now, as the hint finds it, without marking it; false when
    // none is.
    bool FindLinkablePair(OnetItem*& first, OnetItem*& second);
    void CheckAvailableItems();
    engine::Routine CheckAvailableItemCo();
    void Swap();
    void ArcadeMode();
    void Gravity(engine::Vec2 direction);
    void CheckExplosion(int id, engine::Vec3 pos);

    // Whether some tile in play can be linked with another: the check after every link. A link
    // that would strand a lock doesn't count.
    bool AnyMoveLeft();
    // Whether linking these two tiles would leave a locked tile as the last of its picture, which
    // no link could then clear: both are unlocked, neither carries an explosion mark, they are
    // the only unlocked tiles of their picture and one locked tile of it remains.
    bool StrandsLock(const OnetItem& a, const OnetItem& b) const;
    // The locked tile in play with this picture, when there is one.
    OnetItem* LockedTileOf(int id) const;
    // The link search's view of the board: cells while every tile rests on one, rays otherwise.
    const Prober& CurrentProber();
    BoardGeometry Geometry() const { return {Pitch(), MinPoint(), MaxPoint()}; }
    // The board as cells, when every tile in play rests on its cell; null while tiles move.
    const CellGrid* RestingGrid();
    // Drops the kept cells so the next question reads every tile again. The board keeps its
    // cells current by itself; this is for measuring what a fresh reading costs.
    void DropKeptCells() { MarkGridDirty(); }
    // A tile was dealt a picture: its cell follows in place when the cells are current.
    void TileDealt(OnetItem* tile);

    void IPlay() override;
    void ISuccess() override {}
    void IPause() override {}
    void IUnPause() override {}
    void IGameOver() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void CheckRatioScreen();
    // The screen changed size while the board is up: the board's fit follows it, the grid, its
    // tiles and the game's counters stay as they are.
    void FollowScreen();
    void FitToScreen();
    void SetSizeItemPortrait(float size);
    void SetColumnItem();
    void SetSizeItemLandscapeLeft(float size);
    void SetRowItem();
    void SpawnEmptyObject();
    void BuildGrid();
    void RandomItem();
    void RandomPosition();
    void MeasureGeometry();
    engine::Routine disable();
    engine::Routine ExplosionCo(engine::Handle<OnetItem> item);
    // Whether some picture stands on exactly two unlocked tiles and one locked one, so that
    // linking the two would strand the lock.
    bool LockAtStake() const;
    // One pass of the move check, in list order; logs each tile's name when asked.
    bool FindAnyMove(bool logNames);
    // Reads the tiles in play into cells; false when some tile is off its cell (moving).
    bool BuildCellGrid(CellGrid& grid, size_t& tiles, std::vector<int>& cellOf) const;
    // Something the cells can't follow changed: read them again before the next search.
    void MarkGridDirty() { ++gridChanges_; }
    // A tile leaves play: out of the list, and out of its cell when the cells are current.
    void ForgetTile(OnetItem* tile);
    // Debug builds: the kept cells must be what reading the tiles afresh gives.
    void CheckKeptGrid() const;

    int rows_ = 0;
    int columns_ = 0;
    // Cells in the board's own units, where its tiles stand under it: only a new layout moves
    // them, and the board's transform alone takes them to the world. The pitch is the distance
    // from the first tile to the second; the corners are the first tile and the last.
    struct CellPoints {
        bool hasPitch = false, hasCorners = false;
        engine::Vec2 pitchFrom, pitchTo;
        engine::Vec2 first, last;
        float Pitch() const { return hasPitch ? engine::Distance(pitchFrom, pitchTo) : 0; }
    };
    // Reads both from the tiles; a point with too few tiles for it keeps what it had.
    static void ReadCells(const std::vector<OnetItem*>& tiles, CellPoints& cells);
    // Read when the layout placed the tiles, and again once it froze.
    CellPoints laidOut_;
    CellPoints measured_;
    engine::Vec2 ToWorld(engine::Vec2 inBoard) const;
    // The cells that place rows and columns: the measured ones once they give a pitch.
    const CellPoints& Cells() const { return Pitch() > 0 ? measured_ : laidOut_; }
    std::unique_ptr<Prober> rayProber_;
    std::unique_ptr<CellProber> cellProber_;
    CellGrid grid_;
    // What the cells were read from: the board's own changes, its tiles' and its
    // ancestors' transforms.
    unsigned long gridChanges_ = 1;
    unsigned long gridReadAt_ = 0;
    unsigned long gridTransforms_ = 0;
    size_t gridTiles_ = 0;  // tiles standing in the cells
    unsigned long TransformsSignature() const;
    bool GridIsCurrent() const;
    // The cell the tile stands in, among the current cells; false when it has none.
    bool FindCellOf(const OnetItem* tile, int& row, int& column) const;
    bool gridResting_ = false;

    // Gravity's per-frame scratch, kept to spare an allocation every frame: where each tile
    // stands, each tile's cell as the cells were last read (-1: none), each cell's aim, the rays.
    std::vector<engine::Vec3> frameCentres_;
    std::vector<int> frameCells_;
    std::vector<int> frameAim_;
    AxisRays frameRays_;

    engine::ScreenWatch screen_;
    // The board as its grid was built, before it was fitted to the screen, and the
    // block its tiles cover then, in the board's own units.
    engine::Vec2 builtAt_;
    engine::Vec3 builtScale_;
    engine::WorldRect builtBlock_;
};

}  // namespace onet
