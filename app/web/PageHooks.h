#pragma once
// The browser build's ties to its page: the test hook window.onet.command, saved
// progress kept in the browser's persistent storage, and what the page tells
// assistive technology (its language, the canvas's name, the announcements).
namespace onet {
class GameSession;
// Answers the page's driver commands from now on, takes the page's copy of the
// latest save, copies the store to the browser's storage after each save, and
// hands the page the player's language and every announcement.
// Call once, before the first frame.
void ConnectToPage(GameSession& session);
}  // namespace onet
