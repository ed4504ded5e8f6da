#pragma once
// The game in a window: one frame at a time (input, the world's step,
// drawing, present), paced to the display. A desktop run loops here; a
// browser hands the frames to its own loop instead.
#include <memory>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Window.h"

namespace onet {

class GameSession;

class WindowLoop {
public:
    WindowLoop(GameSession& session, engine::Window& window);

    // Runs one frame; false once the player has closed the window.
    bool RunFrame();
    // Seconds to sleep before the next frame so frames come at the paced rate.
    double TimeToNextFrame() const;
    // The pacing the last frame followed.
    const engine::FramePacer& Pacer() const { return pacer_; }
    // How many frames were drawn and presented; a frame that would show the
    // same picture again is not.
    long FramesDrawn() const { return framesDrawn_; }

private:
    void FollowFramePacing();

    GameSession& session_;
    engine::Window& window_;
    engine::Renderer renderer_;
    engine::DrawList list_;
    engine::DrawList shown_;  // what the window shows now
    int shownW_ = 0, shownH_ = 0;
    std::vector<engine::InputEvent> events_;
    engine::FramePacer pacer_;
    double lastFrame_ = 0;    // the clock at the start of the last frame
    double busySeconds_ = 0;  // how long the last frame took
    bool presentWaits_ = false;
    int askedRate_ = -1;
    bool askedVSync_ = false;
    long framesDrawn_ = 0;
};

// Runs the game in a window until it is closed; returns the exit code. With
// no display it says so in one line and returns 1.
int RunWindow(GameSession& session);

}  // namespace onet
