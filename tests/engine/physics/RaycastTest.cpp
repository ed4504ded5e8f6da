#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast.h"

using engine::BoxCollider;
using engine::Object;
using engine::Vec2;

namespace {

constexpr int kSide = 4;
const Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

// A 4×4 board of tiles one world unit apart, row 0 at the top. The board is
// scaled, as the game's boards are, so boxes go through the parent's scale.
struct RaycastFixture : ::testing::Test {
    engine::World world;
    Object* board = nullptr;
    Object* tiles[kSide][kSide] = {};

    void SetUp() override {
        board = world.AddRoot(std::make_unique<Object>("Board"));
        board->SetLocalScale({0.5f, 0.5f, 1});
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                auto tile =
                    std::make_unique<Object>("Tile" + std::to_string(r) + std::to_string(c));
                tile->SetLocalPosition({c * 2.0f, -r * 2.0f, 0});
                tile->AddComponent<BoxCollider>()->size = {
                    1.6f, 1.6f};  // 0.8 world units: gaps between tiles
                tiles[r][c] = board->AddChild(std::move(tile));
            }
    }
    Vec2 Centre(int r, int c) const { return tiles[r][c]->WorldPosition().XY(); }
    // The tile the ray met, or null.
    Object* Met(Vec2 from, Vec2 direction) const {
        engine::RayHit hit = engine::Raycast(world, from, direction);
        return hit ? hit.collider->GetObject() : nullptr;
    }
    Object* MetFrom(int r, int c, Vec2 direction) const { return Met(Centre(r, c), direction); }
};

TEST_F(RaycastFixture, FromEveryTileTheNeighbourIsMetAndNothingPastTheEdge) {
    struct Dir {
        const char* name;
        Vec2 d;
        int dr, dc;
    };
    const Dir dirs[] = {
        {"right", kRight, 0, 1}, {"left", kLeft, 0, -1}, {"up", kUp, -1, 0}, {"down", kDown, 1, 0}};
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            for (const Dir& dir : dirs) {
                SCOPED_TRACE(tiles[r][c]->Name() + " " + dir.name);
                int nr = r + dir.dr, nc = c + dir.dc;
                bool inside = nr >= 0 && nr < kSide && nc >= 0 && nc < kSide;
                EXPECT_EQ(MetFrom(r, c, dir.d), inside ? tiles[nr][nc] : nullptr)
                    << "the start tile is never met; past the edge nothing is";
            }
}

TEST_F(RaycastFixture, HitTellsWhereTheRayEntersTheBox) {
    engine::RayHit hit = engine::Raycast(world, Centre(1, 1), kRight);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 0.6f, 1e-5);
    EXPECT_NEAR(hit.point.x, Centre(1, 2).x - 0.4f, 1e-5);
    EXPECT_NEAR(hit.point.y, Centre(1, 1).y, 1e-5);
    // From the gap between two tiles, both are ahead of the ray.
    Vec2 gap = Centre(1, 1) + Vec2{0.5f, 0};
    EXPECT_EQ(Met(gap, kRight), tiles[1][2]);
    EXPECT_EQ(Met(gap, kLeft), tiles[1][1]);
    // A ray along a gap meets nothing.
    EXPECT_EQ(Met(gap, kUp), nullptr);
}

TEST_F(RaycastFixture, SwitchedOffCollidersAreNotMet) {
    ASSERT_EQ(MetFrom(1, 0, kRight), tiles[1][1]);
    tiles[1][1]->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(MetFrom(1, 0, kRight), tiles[1][2]) << "a disabled collider is passed through";
    tiles[1][2]->SetActive(false);
    EXPECT_EQ(MetFrom(1, 0, kRight), tiles[1][3]) << "so is the collider of an inactive object";
    tiles[1][3]->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(MetFrom(1, 0, kRight), nullptr);

    tiles[1][1]->GetComponent<BoxCollider>()->SetEnabled(true);
    tiles[1][2]->SetActive(true);
    EXPECT_EQ(MetFrom(1, 0, kRight), tiles[1][1]) << "switched back on, it is met again";
    tiles[1][1]->SetActive(false);
    EXPECT_EQ(MetFrom(1, 0, kRight), tiles[1][2]);

    board->SetActive(false);
    EXPECT_EQ(MetFrom(3, 0, kUp), nullptr) << "switching the board off switches off every tile";
    board->SetActive(true);
    EXPECT_EQ(MetFrom(3, 0, kUp), tiles[2][0]);
}

TEST_F(RaycastFixture, DestroyedCollidersAreNotMet) {
    world.Destroy(tiles[2][2]);
    EXPECT_EQ(MetFrom(2, 0, kRight), tiles[2][1]) << "marked, still there until the frame ends";
    world.Step(0.1);
    tiles[2][1]->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(MetFrom(2, 0, kRight), tiles[2][3]);
}

TEST_F(RaycastFixture, MovedCollidersAreMetWhereTheyAreNow) {
    ASSERT_EQ(MetFrom(0, 1, kDown), tiles[1][1]);  // boxes are cached now
    // Drop tile (1,1) into the gap row below the board, as gravity moves tiles.
    tiles[1][1]->SetLocalPosition({2.0f, -7.0f, 0});
    EXPECT_EQ(MetFrom(0, 1, kDown), tiles[2][1]);
    EXPECT_EQ(MetFrom(3, 1, kDown), tiles[1][1]);
    tiles[1][1]->SetWorldPosition({Centre(1, 0).x + 1, Centre(1, 0).y, 0});
    EXPECT_EQ(MetFrom(0, 1, kDown), tiles[1][1]);
    EXPECT_EQ(MetFrom(3, 1, kDown), nullptr);

    // Moving the board moves every box with it.
    Vec2 before = Centre(0, 0);
    board->SetLocalPosition({10, 0, 0});
    EXPECT_EQ(Met(before, kDown), nullptr);
    EXPECT_EQ(MetFrom(0, 0, kDown), tiles[1][0]);
    // So does scaling it: at full scale the boxes are 1.6 wide, so this point is
    // inside tile (0,0) and the next tile stands two units on.
    board->SetLocalScale({1, 1, 1});
    EXPECT_EQ(Met(Centre(0, 0) + Vec2{0.7f, 0}, kRight), tiles[0][1]);
}

// Size and offset are plain fields: queries see an edit from the next frame on.
TEST_F(RaycastFixture, ResizedCollidersAreMetAtTheirNewSize) {
    Vec2 gap = Centre(1, 1) + Vec2{0.5f, 0};
    ASSERT_EQ(Met(gap, kUp), nullptr);  // boxes are cached now
    auto* collider = tiles[0][1]->GetComponent<BoxCollider>();
    collider->size = {4, 1.6f};  // two world units wide: reaches over the gap
    world.Step(0.02);
    EXPECT_EQ(Met(gap, kUp), tiles[0][1]);
    collider->size = {1.6f, 1.6f};
    collider->offset = {0, 2};  // one world unit up
    world.Step(0.02);
    EXPECT_EQ(Met(gap, kUp), nullptr);
    engine::RayHit hit = engine::Raycast(world, Centre(1, 1), kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.distance, 1.6f, 1e-5);
}

TEST_F(RaycastFixture, EachWorldMeetsOnlyItsOwnColliders) {
    engine::World other;
    Object* lone = other.AddRoot(std::make_unique<Object>("Lone"));
    lone->SetLocalPosition({Centre(0, 0).x, Centre(0, 0).y + 5, 0});
    lone->AddComponent<BoxCollider>();
    EXPECT_EQ(MetFrom(0, 0, kUp), nullptr);
    engine::RayHit hit = engine::Raycast(other, Centre(0, 0), kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetObject(), lone);
}

// The first box met, by the definition: every enabled box in the order it was
// switched on, the nearest entry point ahead, the earlier box on a tie.
BoxCollider* FirstMetByDefinition(const std::vector<BoxCollider*>& colliders, Vec2 o, Vec2 d) {
    BoxCollider* best = nullptr;
    float bestT = std::numeric_limits<float>::infinity();
    for (BoxCollider* c : colliders) {
        if (!c->IsActiveAndEnabled()) continue;
        auto b = c->WorldBox();
        if (o.x >= b.minX && o.x <= b.maxX && o.y >= b.minY && o.y <= b.maxY) continue;
        bool across =
            d.y == 0 ? (o.y >= b.minY && o.y <= b.maxY) : (o.x >= b.minX && o.x <= b.maxX);
        if (!across) continue;
        float t = d.x > 0   ? (b.minX - o.x) / d.x
                  : d.x < 0 ? (b.maxX - o.x) / d.x
                  : d.y > 0 ? (b.minY - o.y) / d.y
                            : (b.maxY - o.y) / d.y;
        if (t < 0 || t >= bestT) continue;
        bestT = t;
        best = c;
    }
    return best;
}

// Boxes of every size on a coarse lattice, so edges line up and ties happen.
TEST(Raycast, AgreesWithTheDefinitionOnScatteredBoxes) {
    engine::World world;
    std::mt19937 rng(7);
    auto lattice = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.25f;
    };
    std::vector<BoxCollider*> colliders;
    for (int i = 0; i < 200; ++i) {
        Object* o = world.AddRoot(std::make_unique<Object>("Box" + std::to_string(i)));
        o->SetLocalPosition({lattice(-40, 40), lattice(-40, 40), 0});
        auto* c = o->AddComponent<BoxCollider>();
        c->size =
            i % 50 == 0 ? Vec2{lattice(20, 60), lattice(0, 4)} : Vec2{lattice(0, 8), lattice(0, 8)};
        colliders.push_back(c);
    }
    std::vector<BoxCollider*> order = colliders;  // the order they were switched on
    const Vec2 dirs[] = {kRight, kLeft, kUp, kDown};
    for (int round = 0; round < 3; ++round) {
        for (int q = 0; q < 400; ++q) {
            Vec2 from{lattice(-48, 48), lattice(-48, 48)};
            Vec2 d = dirs[q % 4];
            SCOPED_TRACE(::testing::Message()
                         << "round " << round << " from (" << from.x << ", " << from.y
                         << ") along (" << d.x << ", " << d.y << ")");
            engine::RayHit hit = engine::Raycast(world, from, d);
            ASSERT_EQ(hit.collider, FirstMetByDefinition(order, from, d));
        }
        // Shuffle some boxes about and switch some off before the next round.
        for (int i = round; i < 200; i += 7)
            colliders[i]->GetObject()->SetLocalPosition({lattice(-40, 40), lattice(-40, 40), 0});
        // A collider switched back on is listed last again.
        for (int i = round; i < 200; i += 11) {
            BoxCollider* c = colliders[i];
            c->SetEnabled(!c->IsEnabled());
            order.erase(std::find(order.begin(), order.end(), c));
            order.push_back(c);
        }
    }
}

}  // namespace
