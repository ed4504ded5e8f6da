#pragma once
// The play screen's pause panel: its pause face and shop face, and the height
// of its swap and hint group, chosen from the screen's aspect ratio each time
// the panel is shown and again when the screen changes size while it is; where
// no room is left above the pause face, the group goes into it.
#include "engine/core/Component.h"
#include "engine/core/ScreenWatch.h"
#include "engine/data/TypeTable.h"

namespace onet {

class PauseMenu : public engine::Component {
    ONET_COMPONENT(PauseMenu)
public:
    engine::Object* swapsHintsObj = nullptr;
    engine::Object* pausePanel = nullptr;
    engine::Object* shopPanel = nullptr;

    void SetData();
    void ShopButton();
    void BackButton();

protected:
    // The panel always opens on its pause face.
    void OnEnable() override;
    void Update(float) override;

private:
    void KeepBelowTopPanel();
    bool OverlapsFace() const;
    void FoldIntoFace();
    bool folded_ = false;  // the group sits inside the pause face
    engine::ScreenWatch screen_;
};

}  // namespace onet
