#pragma once
// The success panel: lights the stars earned on the level just won and, for
// three stars, shows the notices of the extra swaps and hints the counts gained.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace onet {

class GUI_Success : public engine::Component {
    ONET_COMPONENT(GUI_Success)
public:
    engine::Image* Star1 = nullptr;
    engine::Image* Star2 = nullptr;
    engine::Image* Star3 = nullptr;
    engine::Color colorEnable;
    engine::Color colorDisable;
    engine::CanvasGroup* swapReward = nullptr;
    engine::CanvasGroup* hintsReward = nullptr;

protected:
    // Filled the first time the panel is shown, 1.5 seconds after the board was cleared.
    void OnEnable() override;

private:
    void Tint(engine::Image* star, engine::Color color) const;
    static void Announce(engine::CanvasGroup* notice, int granted, const std::string& what);
    bool filled_ = false;
};

}  // namespace onet
