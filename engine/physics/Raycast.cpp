#include "engine/physics/Raycast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

struct CachedBox {
    BoxCollider::Box box;
    BoxCollider* collider;
    Vec2 size, offset;  // what the box was made from, to notice edits of the fields
};

bool IsFinite(const BoxCollider::Box& b) {
    return std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minY) &&
           std::isfinite(b.maxY);
}

// Slices of the plane along one axis; each lists, in collider order, the boxes
// that overlap it. A ray along x only needs the slice of its y, and so on.
class Buckets {
public:
    bool valid = false;

    void Build(const std::vector<CachedBox>& boxes, bool byY) {
        byY_ = byY;
        ChooseSlices(boxes);
        ranges_.clear();
        start_.assign(count_ + 1, 0);
        for (auto& c : boxes) {
            // A box with no usable extent could be anywhere: every slice lists it.
            bool finite = IsFinite(c.box);
            int from = finite ? Slice(Lo(c.box)) : 0, to = finite ? Slice(Hi(c.box)) : count_ - 1;
            ranges_.push_back({from, to});
            for (int s = from; s <= to; ++s) ++start_[s + 1];
        }
        for (int s = 0; s < count_; ++s) start_[s + 1] += start_[s];
        items_.resize(start_[count_]);
        fill_.assign(start_.begin(), start_.end() - 1);
        // Filled in box order, so each slice keeps the colliders' order.
        for (uint32_t i = 0; i < ranges_.size(); ++i)
            for (int s = ranges_[i].first; s <= ranges_[i].second; ++s) items_[fill_[s]++] = i;
        valid = true;
    }
    // The boxes whose extent may hold v; false when v is not a usable number.
    bool Candidates(float v, const uint32_t*& first, const uint32_t*& last) const {
        if (!std::isfinite(v)) return false;
        int s = Slice(v);
        first = items_.data() + start_[s];
        last = items_.data() + start_[s + 1];
        return true;
    }

private:
    float Lo(const BoxCollider::Box& b) const { return byY_ ? b.minY : b.minX; }
    float Hi(const BoxCollider::Box& b) const { return byY_ ? b.maxY : b.maxX; }

    // About two slices per box extent; values beyond the boxes fall in the end slices.
    void ChooseSlices(const std::vector<CachedBox>& boxes) {
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        double extent = 0;
        int finite = 0;
        for (auto& c : boxes) {
            if (!IsFinite(c.box)) continue;
            lo = std::min(lo, Lo(c.box));
            hi = std::max(hi, Hi(c.box));
            extent += Hi(c.box) - Lo(c.box);
            ++finite;
        }
        origin_ = lo;
        count_ = 1;
        scale_ = 0;
        if (finite == 0 || !(hi > lo)) return;
        double step = extent / finite / 2;
        double wanted = step > 0 ? (hi - lo) / step : finite;
        count_ = static_cast<int>(std::clamp(wanted, 1.0, 4.0 * finite + 1));
        scale_ = static_cast<float>(count_ / (static_cast<double>(hi) - lo));
    }
    // Monotone in v, so a box holding v is listed in v's slice.
    int Slice(float v) const {
        float s = (v - origin_) * scale_;
        if (!(s >= 0)) return 0;
        return s >= static_cast<float>(count_ - 1) ? count_ - 1 : static_cast<int>(s);
    }

    bool byY_ = false;
    float origin_ = 0, scale_ = 0;
    int count_ = 1;
    std::vector<uint32_t> start_, items_, fill_;
    std::vector<std::pair<int, int>> ranges_;
};

}  // namespace

// A world's colliders and the boxes its queries read. The boxes are made again
// when a transform or the set of colliders changed; edits of a collider's size
// or offset are looked for once a frame, which keeps the check off the hot path.
struct ColliderSet {
    std::vector<BoxCollider*> colliders;
    std::vector<CachedBox> boxes;
    Buckets rows, columns;  // built on the first query along their axis
    unsigned long epoch = 0;
    long checkedFrame = -1;
    int queriesSinceRefresh = 0;
    bool changed = true;

    bool FieldsEdited() const {
        for (auto& c : boxes)
            if (c.collider->size != c.size || c.collider->offset != c.offset) return true;
        return false;
    }
    void Refresh(const World& world) {
        unsigned long now = TransformEpoch();
        if (!changed && epoch == now) {
            if (checkedFrame == world.FrameCount()) return;
            checkedFrame = world.FrameCount();
            if (!FieldsEdited()) return;
        }
        boxes.clear();
        for (BoxCollider* c : colliders) boxes.push_back({c->WorldBox(), c, c->size, c->offset});
        rows.valid = columns.valid = false;
        queriesSinceRefresh = 0;
        epoch = now;
        checkedFrame = world.FrameCount();
        changed = false;
    }
    const Buckets& Rows() {
        if (!rows.valid) rows.Build(boxes, true);
        return rows;
    }
    const Buckets& Columns() {
        if (!columns.valid) columns.Build(boxes, false);
        return columns;
    }
};

ColliderSet& World::Colliders() const {
    if (!colliders_) colliders_.reset(new ColliderSet);
    return *colliders_;
}

void World::ColliderSetDeleter::operator()(ColliderSet* set) const {
    delete set;
}

namespace {

void Forget(BoxCollider* c, World* world) {
    if (!world) return;
    ColliderSet& set = world->Colliders();
    auto& list = set.colliders;
    auto it = std::remove(list.begin(), list.end(), c);
    if (it == list.end()) return;
    list.erase(it, list.end());
    set.changed = true;
}

struct Best {
    float t = std::numeric_limits<float>::infinity();
    BoxCollider* collider = nullptr;
    // Ties go to the collider listed first, as candidates come in list order.
    void Offer(float candidate, BoxCollider* c) {
        if (candidate < 0 || candidate >= t) return;
        t = candidate;
        collider = c;
    }
};

bool Contains(const BoxCollider::Box& b, Vec2 o) {
    return o.x >= b.minX && o.x <= b.maxX && o.y >= b.minY && o.y <= b.maxY;
}

// Along x: only boxes whose rows hold o.y can be met.
void AlongX(const CachedBox& c, Vec2 o, Vec2 d, Best& best) {
    const BoxCollider::Box& b = c.box;
    if (Contains(b, o) || o.y < b.minY || o.y > b.maxY) return;
    best.Offer(d.x > 0 ? (b.minX - o.x) / d.x : (b.maxX - o.x) / d.x, c.collider);
}

void AlongY(const CachedBox& c, Vec2 o, Vec2 d, Best& best) {
    const BoxCollider::Box& b = c.box;
    if (Contains(b, o) || o.x < b.minX || o.x > b.maxX) return;
    best.Offer(d.y > 0 ? (b.minY - o.y) / d.y : (b.maxY - o.y) / d.y, c.collider);
}

// Any other direction: the slab test.
void Slanted(const CachedBox& c, Vec2 o, Vec2 d, Best& best) {
    const BoxCollider::Box& b = c.box;
    if (Contains(b, o)) return;
    float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
    auto slab = [&](float oc, float dc, float lo, float hi) {
        if (dc == 0) return oc >= lo && oc <= hi;
        float a = (lo - oc) / dc, z = (hi - oc) / dc;
        if (a > z) std::swap(a, z);
        t0 = std::max(t0, a);
        t1 = std::min(t1, z);
        return t0 <= t1;
    };
    if (!slab(o.x, d.x, b.minX, b.maxX) || !slab(o.y, d.y, b.minY, b.maxY)) return;
    best.Offer(t0, c.collider);
}

// Tests the boxes of v's slice, or every box when there are no slices to ask.
template <class Test>
void Scan(const ColliderSet& set, const Buckets* buckets, float v, Vec2 o, Vec2 d, Test test,
          Best& best) {
    const uint32_t *first = nullptr, *last = nullptr;
    if (buckets && buckets->Candidates(v, first, last)) {
        for (const uint32_t* i = first; i != last; ++i) test(set.boxes[*i], o, d, best);
        return;
    }
    for (auto& c : set.boxes) test(c, o, d, best);
}

}  // namespace

const std::vector<BoxCollider*>& CollidersOf(const World& world) {
    return world.Colliders().colliders;
}

const BoxCollider::Box& BoxCollider::WorldBox() const {
    unsigned long epoch = TransformEpoch();
    if (boxEpoch_ != epoch || boxSize_ != size || boxOffset_ != offset) {
        const Object* o = GetObject();
        Vec2 s = o->WorldScale();
        Vec2 c = o->WorldPosition().XY() + Vec2{offset.x * s.x, offset.y * s.y};
        float hx = std::fabs(size.x * s.x) / 2, hy = std::fabs(size.y * s.y) / 2;
        box_ = {c.x - hx, c.x + hx, c.y - hy, c.y + hy, c};
        boxEpoch_ = epoch;
        boxSize_ = size;
        boxOffset_ = offset;
    }
    return box_;
}

void BoxCollider::OnEnable() {
    ColliderSet& set = GetWorld()->Colliders();
    set.colliders.push_back(this);
    set.changed = true;
}

void BoxCollider::OnDisable() {
    Forget(this, GetWorld());
}

void BoxCollider::OnDestroy() {
    Forget(this, GetWorld());
}

RayHit Raycast(const World& world, Vec2 o, Vec2 d) {
    ColliderSet& set = world.Colliders();
    set.Refresh(world);
    // Slicing pays from the second query on the same boxes; a lone query after a move just scans.
    bool slice = set.queriesSinceRefresh++ > 0;
    Best best;
    if (d.y == 0 && d.x != 0)
        Scan(set, slice ? &set.Rows() : nullptr, o.y, o, d, AlongX, best);
    else if (d.x == 0 && d.y != 0)
        Scan(set, slice ? &set.Columns() : nullptr, o.x, o, d, AlongY, best);
    else
        for (auto& c : set.boxes) Slanted(c, o, d, best);
    RayHit hit;
    if (best.collider) {
        hit.collider = best.collider;
        hit.distance = best.t;
        hit.point = o + d * best.t;
    }
    return hit;
}

}  // namespace engine
