#pragma once
// The home screen's loading text: "LOADING" with one to three dots, a frame
// every quarter second, starting afresh each time its object is shown.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"

namespace onet {

class Loading : public engine::Component {
    ONET_COMPONENT(Loading)
public:
    engine::Text* text = nullptr;

protected:
    void OnEnable() override { StartRoutine(LoadingCo()); }

private:
    engine::Routine LoadingCo();
    void Write(const char* dots);

    // Fixed by the animation itself; scenes can't change it.
    float time = 0.25f;
};

}  // namespace onet
