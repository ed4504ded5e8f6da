#pragma once
// A small frame-time readout: the smoothed frame duration in milliseconds and
// the frames per second it stands for, written at most twice a second.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Text.h"

namespace onet {

class FPSDisplay : public engine::Component {
    ONET_COMPONENT(FPSDisplay)
public:
    // Smoothed frame duration in seconds.
    float deltaTime = 0;
    // The label on the same object, looked up before the first frame.
    engine::Text* fpstxt = nullptr;

    // "16.7 ms (60 fps)": milliseconds with one decimal, frames per second whole.
    static std::string Format(float deltaTime);

protected:
    void Start() override;
    void Update(float dt) override;

private:
    static constexpr float kRefreshSeconds = 0.5f;
    bool shown_ = false;
    float sinceShown_ = 0;
};

}  // namespace onet
