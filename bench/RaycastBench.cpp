// The ray query on a full Large board: 9 columns × 16 rows of tiles laid out
// as the game lays them, under a canvas scaled to world units.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Raycast.h"

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 16;
constexpr float kPitch = 79;  // layout units

struct LargeBoard {
    engine::World world;
    std::vector<engine::Object*> tiles;
    std::vector<std::pair<engine::Vec2, engine::Vec2>> rays;  // origin, direction

    LargeBoard() {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        canvas->SetRect({{0.5f, 0.5f}, {0, 0}, {1080, 1920}});
        canvas->SetLocalScale({0.01f, 0.01f, 1});
        engine::Object* root = world.AddRoot(std::move(canvas));
        auto board = std::make_unique<engine::Object>("Board");
        board->SetRect({{0.5f, 0.5f}, {0, -60}, {kColumns * kPitch, kRows * kPitch}});
        engine::Object* b = root->AddChild(std::move(board));
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                auto tile =
                    std::make_unique<engine::Object>("Tile");  // a little smaller than its cell
                engine::Vec2 pos{(c - (kColumns - 1) / 2.0f) * kPitch,
                                 ((kRows - 1) / 2.0f - r) * kPitch};
                tile->SetRect({{0.5f, 0.5f}, pos, {kPitch - 4, kPitch - 4}});
                tile->AddComponent<engine::BoxCollider>()->size = {kPitch - 4, kPitch - 4};
                tiles.push_back(b->AddChild(std::move(tile)));
            }
        const engine::Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (engine::Object* t : tiles)
            for (engine::Vec2 d : dirs) rays.push_back({t->WorldPosition().XY(), d});
    }
};

// Every tile stands still: the boxes are cached after the first query.
void BM_RaycastLargeBoard(benchmark::State& state) {
    LargeBoard board;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        auto& [origin, direction] = board.rays[i];
        engine::RayHit hit = engine::Raycast(board.world, origin, direction);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        i = i + 1 == board.rays.size() ? 0 : i + 1;
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits) / state.iterations());
}
BENCHMARK(BM_RaycastLargeBoard);

// A gravity frame: the tiles of one column glide a little, then every tile asks
// for the first tile below it. Reported per frame; perQuery divides by the 144 queries.
void BM_RaycastGravityFrame(benchmark::State& state) {
    LargeBoard board;
    const engine::Vec2 down{0, -1};
    float glide = 0.5f;
    int column = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRows; ++r) {
            engine::Object* t = board.tiles[r * kColumns + column];
            t->SetAnchoredPosition(t->Rect().anchoredPosition + engine::Vec2{0, glide});
        }
        glide = -glide;
        column = (column + 1) % kColumns;
        for (engine::Object* t : board.tiles)
            benchmark::DoNotOptimize(engine::Raycast(board.world, t->WorldPosition().XY(), down));
    }
    state.counters["perQuery"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * board.tiles.size(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastGravityFrame);

// The worst case: some tile moved before every query, so every query finds the boxes out of date.
void BM_RaycastAfterEveryMove(benchmark::State& state) {
    LargeBoard board;
    size_t i = 0;
    for (auto _ : state) {
        engine::Object* moved = board.tiles[i / 4];
        moved->SetAnchoredPosition(moved->Rect().anchoredPosition);
        auto& [origin, direction] = board.rays[i];
        benchmark::DoNotOptimize(engine::Raycast(board.world, origin, direction));
        i = i + 1 == board.rays.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_RaycastAfterEveryMove);

}  // namespace
