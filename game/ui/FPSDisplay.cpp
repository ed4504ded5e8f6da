#include "game/ui/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/data/Schema.h"

namespace onet {

// Nothing to set: the label is found on the object itself.
ONET_TYPE_TABLE(FPSDisplay)

void FPSDisplay::Describe(engine::Schema<FPSDisplay>&) {}

namespace {
// Halves round away from zero, as a display of "0.0" or "0." does.
double RoundTo(double value, double step) {
    return std::round(value / step) * step;
}
}  // namespace

std::string FPSDisplay::Format(float deltaTime) {
    double ms = RoundTo(deltaTime * 1000.0, 0.1);
    char msText[32];
    std::snprintf(msText, sizeof msText, "%.1f", ms);
    std::string fpsText;
    if (deltaTime > 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", RoundTo(1.0 / deltaTime, 1.0));
        fpsText = buf;
    } else {
        fpsText = "\u221E";  // no frame measured yet: infinitely many per second
    }
    return std::string(msText) + " ms (" + fpsText + " fps)";
}

void FPSDisplay::Start() {
    fpstxt = GetObject()->GetComponent<engine::Text>();
}

// The label changes at most twice a second: a label that changed every frame would have a still
// screen (a pause) drawn again every frame just for it.
void FPSDisplay::Update(float dt) {
    deltaTime += (dt - deltaTime) * 0.1f;
    sinceShown_ += dt;
    if (shown_ && sinceShown_ < kRefreshSeconds) return;
    shown_ = true;
    sinceShown_ = 0;
    if (fpstxt) fpstxt->text = Format(deltaTime);
}

}  // namespace onet
