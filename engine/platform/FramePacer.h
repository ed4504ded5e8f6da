#pragma once
// How long the window loop waits between frames. A phone never draws faster
// than its display refreshes, whatever rate the game asks for, so the window
// caps the asked rate at the display's: with vertical sync the present waits
// for the display, and without it (or where the renderer ignores it) the
// loop sleeps out the rest of the frame.
namespace engine {

class FramePacer {
public:
    // The rate when the display does not say its own.
    static constexpr int kFallbackRefreshHz = 60;

    // `targetFps` is what the world asks for; `refreshHz` the display's (0: unknown).
    void SetRates(int targetFps, int refreshHz);
    // Seconds one frame should take.
    double FrameSeconds() const { return frameSeconds_; }
    // Seconds to sleep after a frame that took `busySeconds` to step, draw and
    // present. `presentWaited` says the present was synchronised with the
    // display: a frame that already lasted about a refresh waits no more.
    double WaitAfter(double busySeconds, bool presentWaited) const;

private:
    double frameSeconds_ = 1.0 / kFallbackRefreshHz;
    double refreshSeconds_ = 1.0 / kFallbackRefreshHz;
};

}  // namespace engine
