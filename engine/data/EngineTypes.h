#pragma once
namespace engine {
// Makes the engine's own component types known to scene files.
void RegisterEngineTypes();
}  // namespace engine
