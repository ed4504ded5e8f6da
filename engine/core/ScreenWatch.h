#pragma once
// Noticing that the screen changed size: a resized window or a turned phone. A
// component that lays itself out for the screen's shape keeps one and asks it
// each frame, so its layout follows without a new scene.
namespace engine {

class World;

class ScreenWatch {
public:
    // Takes the world's screen size as the one the layout was made for.
    void Seen(const World& world);
    // Whether the screen's size differs from the one last seen; the new size counts as seen.
    bool Changed(const World& world);

private:
    int width_ = 0, height_ = 0;
};

}  // namespace engine
