#pragma once
// The home screen's line for a store that can't save: the player must not play a
// whole session believing it is kept. It also gives a busy or unreachable store its
// chance to be tried again while the player looks at the menu.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"

namespace onet {

class SaveWarning : public engine::Component {
    ONET_COMPONENT(SaveWarning)
public:
    // The label that shows the line; empty while progress is saved.
    engine::Object* line = nullptr;

protected:
    void Update(float dt) override;
};

}  // namespace onet
