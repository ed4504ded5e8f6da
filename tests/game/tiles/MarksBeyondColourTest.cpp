// What a tile's state shows must read without its colours: each state adds a shape (a
// lock, a bomb, a ring) or a motion (the hint's pulse, the wrong pair's shake), checked on
// the frame's draw list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/ui/Widget.h"
#include "tests/fixtures/TestGame.h"

namespace onet {
namespace {

using testing::GameTest;

int QuadsOf(const engine::DrawList& list, const std::string& sprite) {
    int n = 0;
    for (const engine::DrawItem& item : list.items)
        if (auto* q = std::get_if<engine::DrawQuad>(&item); q && q->sprite.name == sprite) ++n;
    return n;
}

bool TurnedTileQuad(const engine::DrawList& list) {
    for (const engine::DrawItem& item : list.items)
        if (auto* q = std::get_if<engine::DrawQuad>(&item);
            q && q->sprite.name == "ui:tile" && std::fabs(q->rotation) > 1)
            return true;
    return false;
}

engine::DrawList Drawn(GameTest& g) {
    engine::DrawList list;
    engine::BuildDrawList(g.World(), list);
    return list;
}

TEST_F(GameTest, LockBombPickedHintAndWrongPairEachShowAShapeOrAMotion) {
    ASSERT_TRUE(StartPractice());
    Settle();
    // Row 0: a locked pair and a bomb pair; row 1: a pair for the hint; row 2: a wrong pair.
    Layout({"AA*b*b..", "cc....", "de....", "......", "......", "......", "......", "......",
            "......", "......"});
    Play();
    engine::DrawList still = Drawn(*this);
    EXPECT_EQ(QuadsOf(still, "ui:lock"), 2);
    EXPECT_EQ(QuadsOf(still, "ui:bomb"), 2);
    EXPECT_EQ(QuadsOf(still, "ui:ring"), 0);

    Tap(2, 0);
    Tap(2, 1);  // a wrong pair: its overlay shakes
    bool shook = false;
    for (int f = 0; f < 20 && !shook; ++f, Frame()) shook = TurnedTileQuad(Drawn(*this));
    EXPECT_TRUE(shook) << "the wrong pair turns back and forth, not only reddens";

    Tap(0, 2);
    EXPECT_EQ(QuadsOf(Drawn(*this), "ui:ring"), 2) << "a picked tile wears a dark and gold ring";

    Board().CheckHint();
    ASSERT_TRUE(Board().hint1);
    float smallest = 1e9f, largest = 0;
    for (int f = 0; f < 40; ++f, Frame()) {
        float w = engine::WorldRectOf(*Board().hint1->GetObject()).size.x;
        smallest = std::min(smallest, w), largest = std::max(largest, w);
    }
    EXPECT_GT(largest, smallest * 1.1f) << "the hinted tiles pulse";
}

}  // namespace
}  // namespace onet
