#include "app/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/PixelSnap.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "game/control/GameManager.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/web/PageHooks.h"
#endif

namespace onet {
namespace {

// Coming back to a level in play, the player finds it paused, as it was left.
void HandleLeave() {
    if (GameManager::Instance && GameManager::Instance->State == GameState::Playing)
        GameManager::Instance->Pause();
}

}  // namespace

WindowLoop::WindowLoop(GameSession& session, engine::Window& window)
    : session_(session),
      window_(window),
      renderer_(window.Renderer()),
      lastFrame_(engine::ClockSeconds()) {}

bool WindowLoop::RunFrame() {
    engine::World& world = session_.World();
    const double start = engine::ClockSeconds();
    events_.clear();
    bool running = window_.PollEvents(events_);
    world.SetWindowSize(window_.Width(), window_.Height());
    for (auto& e : events_) {
        if (e.kind == engine::InputEvent::Tap)
            engine::TapAtPixel(world, {static_cast<float>(e.x), static_cast<float>(e.y)});
        else if (e.kind == engine::InputEvent::Key)
            engine::PressKey(world, e.key);
        else if (e.kind == engine::InputEvent::Leave)
            HandleLeave();
    }
    double dt = start - lastFrame_;
    lastFrame_ = start;
    // A frame after a stall (a dragged window) counts as a short one, so timers don't jump.
    session_.Step(std::min(dt, 0.1));
    int w = window_.Width(), h = window_.Height();
    engine::BuildDrawList(world, list_);
    engine::SnapToPixels(list_, w, h);
    FollowFramePacing();
    // A still screen (the home screen, a pause, a board the player looks at) is drawn once,
    // not sixty times a second.
    bool lost = window_.TakeLostPicture();
    if (lost) renderer_.ForgetLayer();
    if (lost || list_ != shown_ || w != shownW_ || h != shownH_) {
        renderer_.Draw(list_, w, h);
        window_.Present();
        std::swap(list_, shown_);
        shownW_ = w, shownH_ = h;
        ++framesDrawn_;
    }
    busySeconds_ = engine::ClockSeconds() - start;
    return running;
}

// The scene may have changed its rate or its vertical sync during the step.
void WindowLoop::FollowFramePacing() {
    engine::World& world = session_.World();
    if (world.VSync() != askedVSync_ || askedRate_ < 0) {
        askedVSync_ = world.VSync();
        presentWaits_ = window_.SetVSync(askedVSync_);
    }
    askedRate_ = world.TargetFrameRate();
    pacer_.SetRates(askedRate_, window_.RefreshRate());
}

double WindowLoop::TimeToNextFrame() const {
    return pacer_.WaitAfter(busySeconds_, presentWaits_);
}

int RunWindow(GameSession& session) {
    std::string error;
    // A phone-shaped window that fits the display: the screen size the game sees is the window's.
    int w = session.Settings().screenWidth, h = session.Settings().screenHeight;
    int displayW = 0, displayH = 0;
    if (engine::DesktopSize(displayW, displayH)) {
        float fit = std::min(0.9f * displayW / w, 0.9f * displayH / h);
        if (fit < 1) w = static_cast<int>(w * fit), h = static_cast<int>(h * fit);
    }
    auto window = engine::Window::Open("onet", w, h, error);
    if (!window) {
        std::fprintf(stderr, "onet: no window (%s); try --headless\n", error.c_str());
        return 1;
    }
#ifdef __EMSCRIPTEN__
    // The browser calls one frame at a time, at the display's rate. The window,
    // the loop and the session live on for as long as the page does.
    ConnectToPage(session);
    auto* loop = new WindowLoop(session, *window.release());
    emscripten_set_main_loop_arg([](void* l) { static_cast<WindowLoop*>(l)->RunFrame(); }, loop, 0,
                                 true);
    return 0;
#else
    WindowLoop loop(session, *window);
    while (loop.RunFrame()) engine::SleepSeconds(loop.TimeToNextFrame());
    return 0;
#endif
}

}  // namespace onet
