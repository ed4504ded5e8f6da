/*
 * Keeps a single listener in a function-local static, built on first use, which setting and
 * announcing both share.
 */
#include "game/ui/Announcer.h"

#include <utility>

namespace onet {
namespace {
AnnouncementListener& Listener() {
    static AnnouncementListener listener;
    return listener;
}
}  // namespace

void ListenToAnnouncements(AnnouncementListener listener) {
    Listener() = std::move(listener);
}

void Announce(const std::string& text) {
    if (Listener()) Listener()(text);
}

}  // namespace onet
