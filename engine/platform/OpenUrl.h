#pragma once
// Opening web links in the player's browser. Only http and https links are
// handed on, and only to the platform's own opener (never a shell), so a link
// taken from scene data can't run anything.
#include <functional>
#include <string>

namespace engine {

// True for an absolute http or https link with a host and no spaces or control characters.
bool IsWebLink(const std::string& url);

// Opens a web link; anything else is refused with a log line. True when the link
// was handed to the opener and it took it.
bool OpenUrl(const std::string& url);

// What OpenUrl hands good links to. The default asks the platform (SDL_OpenURL), and
// only while a window is up: a headless run logs the link instead. Tests put a
// recorder here; nullptr restores the default.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);

}  // namespace engine
