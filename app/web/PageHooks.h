#pragma once
// The browser build's ties to its page: the test hook window.onet.command and
// saved progress kept in the browser's persistent storage.
namespace onet {
class GameSession;
// Answers the page's driver commands from now on, takes the page's copy of the
// latest save, and copies the store to the browser's storage after each save.
// Call once, before the first frame.
void ConnectToPage(GameSession& session);
}  // namespace onet
