/*
 * Checks that a grid layout writes the position and size of its panel's children on each world
 * step while it is enabled, and leaves them alone while it is not. The fixture builds the panel
 * and its cells, and Expected works out by separate arithmetic where each index belongs.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/GridLayout.h"

using engine::Object;
using engine::Vec2;

namespace {

// A 500×600 panel laying out 100×100 cells, 10 apart, three to a row.
struct GridFixture : ::testing::Test {
    engine::World world;
    Object* panel = nullptr;
    engine::GridLayout* grid = nullptr;
    std::vector<Object*> cells;

    void SetUp() override {
        auto p = std::make_unique<Object>("Panel");
        p->SetRect({{0.5f, 0.5f}, {0, 0}, {500, 600}});
        panel = world.AddRoot(std::move(p));
        grid = panel->AddComponent<engine::GridLayout>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->constraintCount = 3;
        // Seven cells leave a single one in the last row, which shows whether a short row is
        // centred or starts at the left.
        for (int i = 0; i < 7; ++i) cells.push_back(AddCell("Cell" + std::to_string(i)));
    }
    Object* AddCell(const std::string& name) {
        auto c = std::make_unique<Object>(name);
        // A position and size the grid would never give, so a cell it has not reached is easy to
        // tell.
        c->SetRect({{0.5f, 0.5f}, {-999, 999}, {1, 1}});
        return panel->AddChild(std::move(c));
    }
    // Where the cell of index i goes: the block of three columns (320 wide) is
    // centred across; row 0 touches the top.
    static Vec2 Expected(int i, float paddingTop = 0) {
        int row = i / 3, column = i % 3;
        // Cell 4 is row 1, column 1: x = -160 + 50 + 110 = 0 and y = 300 - 50 - 110 = 140, or 115
        // with a top padding of 25.
        return {-160 + 50 + column * 110.0f, 300 - paddingTop - 50 - row * 110.0f};
    }
};

TEST_F(GridFixture, PlacesChildrenRowByRowFromTheTopLeft) {
    world.Step(0.02);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(cells[i]->Name());
        EXPECT_EQ(cells[i]->Rect().anchoredPosition, Expected(i));
        EXPECT_EQ(cells[i]->Rect().size, (Vec2{100, 100}));
    }
    // Equal pitch both ways, cell plus spacing.
    EXPECT_FLOAT_EQ(cells[1]->WorldPosition().x - cells[0]->WorldPosition().x, 110);
    EXPECT_FLOAT_EQ(cells[0]->WorldPosition().y - cells[3]->WorldPosition().y, 110);
    EXPECT_FLOAT_EQ(cells[6]->WorldPosition().x, cells[0]->WorldPosition().x)
        << "the last row starts on the left";

    grid->paddingTop = 25;
    world.Step(0.02);
    EXPECT_EQ(cells[4]->Rect().anchoredPosition, Expected(4, 25));
}

TEST_F(GridFixture, KeepsChildrenInPlaceOnlyWhileEnabled) {
    world.Step(0.02);
    cells[2]->SetAnchoredPosition({7, 7});
    world.Step(0.02);
    EXPECT_EQ(cells[2]->Rect().anchoredPosition, Expected(2))
        << "enabled, it puts them back every frame";

    grid->SetEnabled(false);
    // Moved again because the step above put it back.
    cells[2]->SetAnchoredPosition({7, 7});
    Object* late = AddCell("Late");
    world.Step(0.02);
    EXPECT_EQ(cells[2]->Rect().anchoredPosition, (Vec2{7, 7}))
        << "switched off, children stay where they are put";
    EXPECT_EQ(late->Rect().anchoredPosition, (Vec2{-999, 999}));
    // Switching the grid off does not undo what it had already placed.
    EXPECT_EQ(cells[0]->Rect().anchoredPosition, Expected(0));

    grid->SetEnabled(true);
    world.Step(0.02);
    EXPECT_EQ(cells[2]->Rect().anchoredPosition, Expected(2));
    // The late cell is the panel's eighth child, so it takes index 7, beside cell 6.
    EXPECT_EQ(late->Rect().anchoredPosition, Expected(7));
}

}  // namespace
