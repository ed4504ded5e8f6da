// The board's grid for the screen it runs on: the aspect-ratio table, the fixed sizes,
// the measured pitch and the corner cells and ring the link search counts on.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/GridLayout.h"
#include "engine/ui/Widget.h"
#include "game/board/BoardRules.h"
#include "tests/fixtures/BoardScene.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::BoardScene;
using testing::TestGame;

const char* const kRatioLabels[] = {"9:21", "9:20", "9:19",  "9:18", "9:17",
                                    "9:16", "3:5",  "10:16", "2:3",  "3:4"};

// The one ratio label the board logged, or "" when it logged none.
std::string LoggedLabel(const engine::LogCapture& log) {
    std::string found;
    for (const std::string& line : log.Lines())
        for (const char* label : kRatioLabels)
            if (line == label) found += found.empty() ? line : "+" + line;
    return found;
}

struct RatioCase {
    int width, height;
    int rows, columns;  // a Custom board with cell size 35
    const char* label;  // "" when no row of the table holds
    float popUpY;       // 800: where the scene put it
    float cellSize;
    int columnsAfter;
};

// Heights of exactly 2.3 and 1.701 times the width are on a threshold: the tests
// are strict, so each belongs to the row below.
const RatioCase kRatioCases[] = {
    {1080, 1920, 14, 7, "9:16", 800, 35, 7},
    {1000, 2400, 14, 7, "9:21", 800, 35, 7},
    {1000, 2300, 14, 7, "9:20", 800, 35, 7},
    {1000, 2150, 14, 7, "9:19", 800, 35, 7},
    {1000, 2000, 14, 7, "9:18", 800, 35, 7},
    {1000, 1850, 14, 7, "9:17", 800, 35, 7},
    {1000, 1701, 14, 7, "3:5", 625, 87, 7},
    {1000, 1550, 14, 7, "10:16", 600, 83, 7},
    {1000, 1450, 14, 7, "2:3", 560, 75, 9},
    {1536, 2048, 14, 7, "3:4", 495, 70, 9},
    // A window wider than 3:4 shows a 3:4 play area, which is the board's screen.
    {1000, 1301, 14, 7, "3:4", 495, 70, 9},
    {1000, 1000, 14, 7, "3:4", 495, 70, 9},
    {1920, 1080, 14, 7, "3:4", 495, 70, 9},
    {1000, 1650, 16, 7, "3:5", 625, 77, 7},
    {1000, 1450, 16, 7, "2:3", 560, 65, 9},
    {1536, 2048, 12, 7, "3:4", 495, 80, 9},
    {1000, 1550, 12, 6, "10:16", 600, 93, 6},
    // Other row counts keep their cells and columns, but the pop-up moves all the same.
    {1536, 2048, 10, 6, "3:4", 495, 35, 6},
    {1000, 1701, 10, 6, "3:5", 625, 35, 6},
    {1080, 1920, 10, 6, "9:16", 800, 35, 6},
};

TEST(BoardGeometry, RatioTableAdaptsCellsColumnsAndPopUp) {
    for (const RatioCase& c : kRatioCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                     std::to_string(c.rows) + " rows");
        TestGame w(c.width, c.height);
        ASSERT_EQ(w.LoadText(BoardScene(
                      "\"matrixSize\": \"Custom\", \"sizeOfItem\": 35, \"rowItems\": " +
                      std::to_string(c.rows) + ", \"columnItem\": " + std::to_string(c.columns))),
                  "");
        HandleGameplay& board = w.Board();
        float ratio = static_cast<float>(w.World().PlayAreaHeight()) /
                      static_cast<float>(w.World().PlayAreaWidth());
        EXPECT_TRUE(w.Log().Contains("Aspect Ratio:" + FormatFloat(ratio)));
        EXPECT_EQ(LoggedLabel(w.Log()), c.label);
        engine::Object* popUp = w.World().Find("Canvas/PopUp");
        ASSERT_NE(popUp, nullptr);
        EXPECT_FLOAT_EQ(popUp->Rect().anchoredPosition.y, c.popUpY);
        EXPECT_FLOAT_EQ(popUp->Rect().anchoredPosition.x, 0);
        EXPECT_FLOAT_EQ(popUp->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(board.sizeOfItem, c.cellSize);
        EXPECT_EQ(board.columnItem, c.columnsAfter);
        EXPECT_EQ(board.rowItems, c.rows);
        EXPECT_EQ(board.gridLayout->cellSize.x, c.cellSize);
        EXPECT_EQ(board.gridLayout->constraintCount, c.columnsAfter);
        EXPECT_EQ(static_cast<int>(board.onetItems.size()), c.rows * c.columnsAfter);
    }
}

struct SizeCase {
    const char* matrixSize;
    int width, height;
    int rows, columns;
    float cellSize;
};

// The fixed sizes ignore the screen; a Custom board takes its own fields.
const SizeCase kSizeCases[] = {
    {"Large", 1080, 1920, 16, 9, 79},   {"Large", 1536, 2048, 16, 9, 79},
    {"Medium", 1080, 1920, 14, 8, 89},  {"Medium", 1000, 1450, 14, 8, 89},
    {"Small", 1080, 1920, 12, 7, 101},  {"Small", 1536, 2048, 12, 7, 101},
    {"Small", 1000, 1450, 12, 7, 101},  {"Small", 1000, 2400, 12, 7, 101},
    {"Custom", 1080, 1920, 10, 6, 120},
};

TEST(BoardGeometry, GridSizesAndTileCounts) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(std::string(c.matrixSize) + " on " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        TestGame w(c.width, c.height);
        ASSERT_EQ(
            w.LoadText(BoardScene(std::string("\"matrixSize\": \"") + c.matrixSize +
                                  "\", \"rowItems\": 10, \"columnItem\": 6, \"sizeOfItem\": 120")),
            "");
        HandleGameplay& board = w.Board();
        EXPECT_EQ(board.Rows(), c.rows);
        EXPECT_EQ(board.Columns(), c.columns);
        EXPECT_EQ(static_cast<int>(board.onetItems.size()), c.rows * c.columns);
        EXPECT_EQ(board.gridLayout->cellSize.x, c.cellSize);
        EXPECT_EQ(board.gridLayout->cellSize.y, c.cellSize);
        EXPECT_EQ(board.gridLayout->constraintCount, c.columns);
        // emptyHolder comes before every tile among the board's children.
        ASSERT_FALSE(board.GetObject()->Children().empty());
        EXPECT_EQ(board.GetObject()->Children().front()->Name(), "emptyHolder");
    }
}

// Frozen after a second: the pitch is the layout's cell plus spacing (0.01 world per
// layout unit), the same across and down; every tile rests on the centre the cell
// formula gives, and the corners are the first and the last tile.
TEST(BoardGeometry, MeasuredPitchCornersAndCellCentres) {
    for (const char* size : {"Large", "Small", "Custom"}) {
        SCOPED_TRACE(size);
        TestGame w;
        ASSERT_EQ(
            w.LoadText(BoardScene(std::string("\"matrixSize\": \"") + size +
                                  "\", \"rowItems\": 10, \"columnItem\": 6, \"sizeOfItem\": 120")),
            "");
        HandleGameplay& board = w.Board();
        EXPECT_GT(board.Pitch(), 0) << "measured when the grid is built";
        w.Step(1.05);
        EXPECT_TRUE(w.Log().Contains("Tile0")) << "the first move check names the tiles it asks";
        w.Game().StartGame();
        const float cell = board.gridLayout->cellSize.x, spacing = board.gridLayout->spacing.x;
        const float p = board.Pitch();
        EXPECT_NEAR(p, (cell + spacing) * 0.01f, 1e-5f);
        EXPECT_FALSE(board.gridLayout->IsEnabled());
        const int rows = board.Rows(), cols = board.Columns();
        ASSERT_EQ(static_cast<int>(board.onetItems.size()), rows * cols);
        EXPECT_NEAR(engine::Distance(board.onetItems[0]->Centre(), board.onetItems[cols]->Centre()),
                    p, 1e-5f);
        EXPECT_EQ(board.MinPoint(), board.onetItems.front()->Centre());
        EXPECT_EQ(board.MaxPoint(), board.onetItems.back()->Centre());
        EXPECT_NEAR(board.MaxPoint().x - board.MinPoint().x, (cols - 1) * p, 1e-4f);
        EXPECT_NEAR(board.MinPoint().y - board.MaxPoint().y, (rows - 1) * p, 1e-4f);
        for (int k = 0; k < rows * cols; ++k) {
            engine::Vec2 want = board.CellCentre(k / cols, k % cols);
            ASSERT_NEAR(engine::Distance(board.onetItems[k]->Centre(), want), 0, 1e-4f)
                << "tile " << k;
        }
        // One empty-cell marker per tile, at its centre.
        ASSERT_EQ(board.emptyHolder->Children().size(), static_cast<size_t>(rows * cols));
        EXPECT_NEAR(engine::Distance(board.emptyHolder->Children().back()->WorldPosition().XY(),
                                     board.MaxPoint()),
                    0, 1e-4f);
    }
}

// A probe along a free line counts the cells up to the edge plus the ring cell beyond it,
// whose centre follows the cell formula one pitch outside the grid.
TEST(BoardGeometry, RingCellsLieOnePitchOutsideTheCorners) {
    TestGame w;
    ASSERT_EQ(
        w.LoadText(BoardScene(
            "\"rowItems\": 6, \"columnItem\": 4, \"sizeOfItem\": 120, \"maxTypeOfItems\": 12")),
        "");
    w.Step(1.05);
    w.Game().StartGame();
    // Column 1 and row 4 empty except the probing tiles at (3,1) and (4,2).
    w.Layout({"a.bc", "d.ef", "g.hi", "jakl", "..b.", "c.de"});
    HandleGameplay& board = w.Board();
    const float p = board.Pitch();
    struct Probe {
        int row, col;
        engine::Vec2 dir;
        int count;
        engine::Vec2 ring;
    };
    const Probe probes[] = {
        {3, 1, kUp, 4, board.CellCentre(-1, 1)},
        {3, 1, kDown, 3, board.CellCentre(6, 1)},
        {4, 2, kLeft, 3, board.CellCentre(4, -1)},
        {4, 2, kRight, 2, board.CellCentre(4, 4)},
    };
    for (const Probe& pr : probes) {
        SCOPED_TRACE(std::to_string(pr.row) + "," + std::to_string(pr.col));
        engine::Vec2 from = w.TileAt(pr.row, pr.col)->Centre();
        ProbeRun run = RunProbe(board.CurrentProber(), board.Geometry(), from, pr.dir);
        EXPECT_FALSE(run.hit.hit);
        EXPECT_EQ(run.count, pr.count);
        engine::Vec2 last = from + pr.dir * (p * static_cast<float>(run.count));
        EXPECT_NEAR(engine::Distance(last, pr.ring), 0, 1e-4f);
    }
    EXPECT_NEAR(board.CellCentre(-1, -1).x, board.MinPoint().x - p, 1e-5f);
    EXPECT_NEAR(board.CellCentre(-1, -1).y, board.MinPoint().y + p, 1e-5f);
    EXPECT_NEAR(board.CellCentre(6, 4).x, board.MaxPoint().x + p, 1e-5f);
    EXPECT_NEAR(board.CellCentre(6, 4).y, board.MaxPoint().y - p, 1e-5f);
}

// A grid taller or wider than the room between the display's panels is scaled down and
// centred in it; square cells and equal spacing survive, and a grid that fits stays put.
TEST(BoardGeometry, AGridTooLargeForItsFrameIsScaledDownToFit) {
    struct Case {
        const char* scene;
        int width, height;
        bool scaled;
    };
    const Case cases[] = {
        {"\"matrixSize\": \"Custom\", \"rowItems\": 30, \"columnItem\": 20, \"sizeOfItem\": 120",
         1080, 1920, true},
        {"\"matrixSize\": \"Custom\", \"rowItems\": 30, \"columnItem\": 20, \"sizeOfItem\": 120",
         1536, 2048, true},
        {"\"matrixSize\": \"Large\"", 1536, 2048, true},
        {"\"matrixSize\": \"Large\"", 1080, 1920, false},
        {"\"matrixSize\": \"Custom\", \"rowItems\": 10, \"columnItem\": 6, \"sizeOfItem\": 120",
         1080, 1920, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " on " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        TestGame w(c.width, c.height);
        ASSERT_EQ(w.LoadText(BoardScene(c.scene)), "");
        w.Step(1.1);
        HandleGameplay& board = w.Board();
        engine::WorldRect popUp = engine::WorldRectOf(*w.World().Find("Canvas/PopUp"), false);
        // The board's own frame: 1400 layout units tall, its centre 20 below the screen's.
        float top = popUp.center.y - popUp.size.y / 2, bottom = -0.2f - 7.0f;
        float left = -5.4f, right = 5.4f;
        for (OnetItem* t : board.onetItems) {
            engine::WorldRect r = engine::WorldRectOf(*t->GetObject(), false);
            EXPECT_LE(r.center.y + r.size.y / 2, top + 1e-4f) << t->GetObject()->Name();
            EXPECT_GE(r.center.y - r.size.y / 2, bottom - 1e-4f) << t->GetObject()->Name();
            EXPECT_GE(r.center.x - r.size.x / 2, left - 1e-4f) << t->GetObject()->Name();
            EXPECT_LE(r.center.x + r.size.x / 2, right + 1e-4f) << t->GetObject()->Name();
        }
        EXPECT_EQ(board.GetObject()->LocalScale().x < 1, c.scaled);
        float across = engine::Distance(board.onetItems[0]->Centre(), board.onetItems[1]->Centre());
        float down = engine::Distance(board.onetItems[0]->Centre(),
                                      board.onetItems[board.Columns()]->Centre());
        EXPECT_NEAR(across, down, 1e-4f);
        EXPECT_NEAR(board.Pitch(), across, 1e-4f);

        // The link search works on the scaled board: a pair at the far ends of the top
        // row links through the ring above it.
        std::vector<std::string> rows(board.Rows(), std::string(board.Columns(), '.'));
        rows[0].front() = rows[0].back() = 'a';
        rows[1].front() = rows[1].back() = 'b';
        w.Layout(rows);
        w.Game().StartGame();
        w.Tap(0, 0);
        w.Tap(0, board.Columns() - 1);
        EXPECT_EQ(w.Game().Score, 10);
    }
}

}  // namespace
}  // namespace onet
