// Points between an object's own space and the world: the board keeps its cells this way,
// so the way out must land exactly where a child stands, and the way back must undo it.
#include <gtest/gtest.h>

#include "engine/core/Object.h"

using engine::Object;
using engine::Vec2;

TEST(Transform, PointsInAnObjectsSpaceReachTheWorldAndBack) {
    struct Chain {
        Vec2 rootAt, rootScale, boardAt, boardScale;
    };
    const Chain chains[] = {
        {{0, 0}, {1, 1}, {0, 0}, {1, 1}},
        {{0, 0}, {0.01f, 0.01f}, {0, -45}, {0.83f, 0.83f}},
        {{3.5f, -2}, {0.0075f, 0.0075f}, {12.25f, 310}, {0.61f, 0.61f}},
        {{-1, 7}, {2, 0.5f}, {-80, 4}, {0.3f, 1.7f}},
    };
    const Vec2 points[] = {{0, 0}, {-455, 600.5f}, {120, -1}, {1e-3f, 3e3f}};
    for (const Chain& c : chains) {
        Object root("Root");
        root.SetLocalPosition({c.rootAt.x, c.rootAt.y, 0});
        root.SetLocalScale({c.rootScale.x, c.rootScale.y, 1});
        Object* board = root.AddChild(std::make_unique<Object>("Board"));
        board->SetLocalPosition({c.boardAt.x, c.boardAt.y, 0});
        board->SetLocalScale({c.boardScale.x, c.boardScale.y, 1});
        for (Vec2 p : points) {
            SCOPED_TRACE(std::to_string(c.boardScale.x) + " at " + std::to_string(p.x) + "," +
                         std::to_string(p.y));
            Object* tile = board->AddChild(std::make_unique<Object>("Tile"));
            tile->SetLocalPosition({p.x, p.y, 0});
            const Vec2 world = board->PointToWorld(p);
            EXPECT_EQ(world.x, tile->WorldPosition().x);
            EXPECT_EQ(world.y, tile->WorldPosition().y);
            const Vec2 back = board->PointFromWorld(world);
            EXPECT_NEAR(back.x, p.x, 1e-3f + 1e-5f * std::abs(p.x));
            EXPECT_NEAR(back.y, p.y, 1e-3f + 1e-5f * std::abs(p.y));
        }
    }
}
