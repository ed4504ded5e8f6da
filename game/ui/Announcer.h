#pragma once
// What a player who cannot see the screen is told: the level on the start, the score now
// and then, a pause, a level clear, a game over. The texts are in the player's language;
// where they go (the page's live region in a browser) is up to whoever listens.
#include <functional>
#include <string>

namespace onet {

using AnnouncementListener = std::function<void(const std::string& text)>;

// Hears every announcement from now on; an empty listener stops them.
void ListenToAnnouncements(AnnouncementListener listener);
// Tells the listener, if there is one.
void Announce(const std::string& text);

}  // namespace onet
