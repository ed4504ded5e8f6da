#pragma once
// Reduced motion: for players whom movement on the screen troubles. Clips still fade, but
// nothing shakes, spins, pulses or glides: a clip's size jumps to where it ends, a looping
// clip holds its last pose, and movers arrive at once.
namespace engine {

void SetReducedMotion(bool reduced);
bool ReducedMotion();

}  // namespace engine
