#include "game/tiles/LinkSearch.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace onet {

using engine::Vec2;

namespace {

// A free run that meets nothing stops here even when the grid's last line lies farther.
constexpr int kMaxFreeRun = 20;

bool IsHorizontal(Vec2 d) {
    return d == kRight || d == kLeft;
}
bool IsVertical(Vec2 d) {
    return d == kUp || d == kDown;
}

// Whether `from` moved `k` pitches along `dir` stands on or beyond the grid's last line in that
// direction. Positions built up from a tile's centre in whole pitches carry rounding, so a cell
// centre on the last line must count as reached.
bool ReachedLastLine(const BoardGeometry& g, Vec2 from, Vec2 dir, int k) {
    const float step = static_cast<float>(k) * g.pitch;
    const float slack = 1e-3f * g.pitch;
    if (dir == kUp) return from.y + step >= g.minPoint.y - slack;
    if (dir == kDown) return from.y - step <= g.maxPoint.y + slack;
    if (dir == kRight) return from.x + step >= g.maxPoint.x - slack;
    if (dir == kLeft) return from.x - step <= g.minPoint.x + slack;
    return true;
}

int CountToRing(const BoardGeometry& g, Vec2 from, Vec2 dir) {
    int count = 0;
    for (int k = 0; k < kMaxFreeRun; ++k) {
        ++count;
        if (ReachedLastLine(g, from, dir, k)) break;
    }
    return count;
}

void FillFreeCells(std::vector<Vec2>& cells, Vec2 from, Vec2 dir, float pitch, int count) {
    for (int m = 1; m <= count; ++m) cells.push_back(from + dir * (pitch * static_cast<float>(m)));
}

// The first-segment directions for a pick: towards S first; on S's row or column the direction
// away from S is left out, since no link of three segments can start that way.
struct DirectionOrder {
    std::array<Vec2, 4> dirs;
    int size;
};

DirectionOrder PairOrder(Vec2 t, Vec2 s) {
    const float dx = s.x - t.x;
    const float dy = s.y - t.y;
    if (dx > 0 && dy > 0) return {{kRight, kUp, kLeft, kDown}, 4};
    if (dx > 0 && dy < 0) return {{kRight, kDown, kLeft, kUp}, 4};
    if (dx < 0 && dy > 0) return {{kLeft, kUp, kRight, kDown}, 4};
    if (dx < 0 && dy < 0) return {{kLeft, kDown, kRight, kUp}, 4};
    if (dx == 0 && dy > 0) return {{kUp, kRight, kLeft}, 3};
    if (dx == 0 && dy < 0) return {{kDown, kRight, kLeft}, 3};
    if (dx > 0 && dy == 0) return {{kRight, kUp, kDown}, 3};
    if (dx < 0 && dy == 0) return {{kLeft, kUp, kDown}, 3};
    return {{kRight, kLeft, kUp, kDown}, 4};
}

// One search from T: the three segment steps share T, the target and the tile's scratch.
class LinkWalk {
public:
    LinkWalk(const Prober& prober, const BoardGeometry& geometry, Vec2 t, int id,
             SearchScratch& scratch)
        : prober_(prober), geometry_(geometry), t_(t), id_(id), scratch_(scratch) {}

    const LinkResult& Result() const { return result_; }

    void TargetPair(Vec2 s, TileId sTile) {
        hintMode_ = false;
        s_ = s;
        sTile_ = sTile;
    }
    void TargetAnyPartner(TileId tTile) {
        hintMode_ = true;
        tTile_ = tTile;
    }

    bool CheckLine1(Vec2 d1) {
        scratch_.pointLine1 = 0;
        const ProbeRun run = Probe(t_, d1);
        scratch_.pointLine1 = run.count;
        if (IsPartner(run.hit)) return Found(1, run.hit);
        if (scratch_.pointLine1 <= 0) return false;
        scratch_.Line1.clear();
        // Leaving T along the line through both tiles only ever gives the straight link.
        if (!hintMode_ && IsHorizontal(d1) && s_.y == t_.y) return false;
        if (!hintMode_ && IsVertical(d1) && s_.x == t_.x) return false;
        FillFreeCells(scratch_.Line1, t_, d1, geometry_.pitch, scratch_.pointLine1);
        if (hintMode_) {
            if (IsHorizontal(d1)) return CheckLine2(kUp) || CheckLine2(kDown);
            return CheckLine2(kRight) || CheckLine2(kLeft);
        }
        return CheckLine2(TowardsS(d1, t_));
    }

private:
    bool CheckLine2(Vec2 d2) {
        for (std::size_t i = 0; i < scratch_.Line1.size(); ++i) {
            const Vec2 p = scratch_.Line1[i];
            scratch_.point1 = p;
            const ProbeRun run = Probe(p, d2);
            scratch_.pointLine2 = run.count;
            if (IsPartner(run.hit)) return Found(2, run.hit);
            if (scratch_.pointLine2 < 1) continue;
            scratch_.Line2.clear();
            FillFreeCells(scratch_.Line2, p, d2, geometry_.pitch, scratch_.pointLine2);
            if (hintMode_) {
                if (IsHorizontal(d2) && (CheckLine3(kUp) || CheckLine3(kDown))) return true;
                if (IsVertical(d2) && (CheckLine3(kRight) || CheckLine3(kLeft))) return true;
            } else if (CheckLine3(TowardsS(d2, p))) {
                return true;
            }
        }
        return false;
    }

    bool CheckLine3(Vec2 d3) {
        for (std::size_t i = 0; i < scratch_.Line2.size(); ++i) {
            scratch_.point2 = scratch_.Line2[i];
            const ProbeHit hit = prober_.Probe(scratch_.point2, d3);
            if (IsPartner(hit)) return Found(3, hit);
        }
        return false;
    }

    // The one turn off `along` that can still lead to S, seen from `from`.
    Vec2 TowardsS(Vec2 along, Vec2 from) const {
        if (IsHorizontal(along)) return s_.y > from.y ? kUp : kDown;
        return s_.x > from.x ? kRight : kLeft;
    }

    bool IsPartner(const ProbeHit& hit) const {
        if (!hit.hit || hit.id < 0 || hit.id != id_) return false;
        if (hintMode_) return tTile_ == kNoTile || hit.tile != tTile_;
        return sTile_ != kNoTile && hit.tile == sTile_;
    }

    bool Found(int numberLine, const ProbeHit& hit) {
        result_.found = true;
        result_.numberLine = numberLine;
        result_.point1 = scratch_.point1;
        result_.point2 = scratch_.point2;
        result_.partner = hit.tile;
        return true;
    }

    ProbeRun Probe(Vec2 from, Vec2 dir) const { return RunProbe(prober_, geometry_, from, dir); }

    const Prober& prober_;
    const BoardGeometry& geometry_;
    Vec2 t_;
    int id_;
    SearchScratch& scratch_;
    bool hintMode_ = true;
    Vec2 s_;
    TileId sTile_ = kNoTile;
    TileId tTile_ = kNoTile;
    LinkResult result_;
};

}  // namespace

ProbeRun RunProbe(const Prober& prober, const BoardGeometry& geometry, Vec2 from, Vec2 dir) {
    ProbeRun run;
    run.hit = prober.Probe(from, dir);
    if (run.hit.hit) {
        // Halves go to the even neighbour, the default rounding mode.
        const float pitches = engine::Distance(run.hit.centre, from) / geometry.pitch;
        run.count = static_cast<int>(std::nearbyint(std::fmin(pitches, 1e6f))) - 1;
    } else {
        run.count = CountToRing(geometry, from, dir);
    }
    return run;
}

LinkResult CheckCollideSearch(const Prober& prober, const BoardGeometry& geometry, Vec2 t, int id,
                              Vec2 s, TileId sTile, SearchScratch& scratch) {
    if (!(geometry.pitch > 0)) return {};
    LinkWalk walk(prober, geometry, t, id, scratch);
    walk.TargetPair(s, sTile);
    const DirectionOrder order = PairOrder(t, s);
    for (int i = 0; i < order.size; ++i) {
        if (walk.CheckLine1(order.dirs[static_cast<std::size_t>(i)])) break;
    }
    return walk.Result();
}

LinkResult CheckHintSearch(const Prober& prober, const BoardGeometry& geometry, Vec2 t, int id,
                           TileId tTile, SearchScratch& scratch) {
    if (!(geometry.pitch > 0)) return {};
    LinkWalk walk(prober, geometry, t, id, scratch);
    walk.TargetAnyPartner(tTile);
    for (Vec2 d1 : {kRight, kLeft, kUp, kDown}) {
        if (walk.CheckLine1(d1)) break;
    }
    return walk.Result();
}

}  // namespace onet
