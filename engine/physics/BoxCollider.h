#pragma once
// A box around the object's position that ray queries meet while the
// component is enabled and its object active.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace engine {

class BoxCollider : public Component {
    ONET_COMPONENT(BoxCollider)
public:
    BoxCollider() { SkipFrameWork(); }
    Vec2 size{1, 1};  // in the object's own units (scaled like the object)
    Vec2 offset{0, 0};

    struct Box {
        float minX, maxX, minY, maxY;
        Vec2 center;
    };
    // The box in world units, recomputed only when some transform, the size or the offset changed.
    const Box& WorldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    mutable Box box_{};
    mutable unsigned long boxEpoch_ = 0;
    mutable Vec2 boxSize_, boxOffset_;
};

}  // namespace engine
