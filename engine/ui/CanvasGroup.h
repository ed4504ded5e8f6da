#pragma once
// A group opacity: everything below the object draws at this alpha.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace engine {

class CanvasGroup : public Component {
    ONET_COMPONENT(CanvasGroup)
public:
    CanvasGroup() { SkipFrameWork(); }
    float alpha = 1;
};

}  // namespace engine
