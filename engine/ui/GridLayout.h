#pragma once
// Arranges the object's widget children into cells, row by row from the top
// left, with a fixed number of columns. It keeps them there every frame while
// it is enabled; switched off, the children keep their positions.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace engine {

class GridLayout : public Component {
    ONET_COMPONENT(GridLayout)
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int constraintCount = 1;  // columns
    float paddingTop = 0;

    // Places the children now; the block of cells is centred across and starts at the top.
    void Apply();
    std::string Validate() const override {
        return constraintCount < 1 ? "constraintCount must be at least 1" : std::string();
    }

protected:
    void Update(float) override { Apply(); }
};

}  // namespace engine
