/*
 * Checks a link, then hands it to the opener set through SetUrlOpener, or to SDL when none is set.
 * The check comes first either way, so a replacement opener sees only links that passed IsWebLink.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxLinkLength = 2048;

// `prefix` must be lower case, since only the text is lowered.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool PlatformOpen(const std::string& url) {
    // Without a window there is nobody in front of a browser.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log("Not opening " + url + ": no window");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

bool IsWebLink(const std::string& url) {
    if (url.size() > kMaxLinkLength) return false;
    size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    // Read as unsigned, so bytes of 0x80 and above don't turn negative and fail the first test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' &&
           url[hostStart] != '#';
}

bool OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        Log("Not opening \"" + url + "\": only http and https links are opened");
        return false;
    }
    return Opener() ? Opener()(url) : PlatformOpen(url);
}

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

}  // namespace engine
