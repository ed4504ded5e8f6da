#pragma once
namespace onet {
class GameSession;
// Runs the game in a window until it is closed; returns the exit code.
int RunWindow(GameSession& session);
}  // namespace onet
