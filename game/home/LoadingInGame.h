#pragma once
// A loading text with its dots on a second line, and a timed load of the scene
// at position 1 of the scene list after a random wait of 6 to 14 whole seconds.
// Both start once, when the component starts; leaving the scene first cancels
// the load.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"

namespace onet {

class LoadingInGame : public engine::Component {
    ONET_COMPONENT(LoadingInGame)
public:
    engine::Text* loadingText = nullptr;

protected:
    void Start() override;

private:
    engine::Routine LoadInGame();
    engine::Routine InGame();
    void Write(const char* dots);
};

}  // namespace onet
