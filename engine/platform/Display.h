#pragma once
// Whether a window can be shown at all.
namespace engine {

// True when SDL's video can start on a display a player can see. With no
// display SDL would fall back to drawing off screen, where a window runs
// unseen until killed; a driver chosen by name (SDL_VIDEODRIVER) is taken as
// asked, even an off-screen one.
bool HasDisplay();

}  // namespace engine
