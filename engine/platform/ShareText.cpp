/*
 * Hands a text to the sharer that was set, or by default to SDL's clipboard. While SDL video is
 * not started, the default keeps the text in a list and reports success.
 */
#include "engine/platform/ShareText.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& Kept() {
    static std::vector<std::string> kept;
    return kept;
}

TextSharer& Sharer() {
    static TextSharer sharer;
    return sharer;
}

bool CopyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Kept().push_back(text);
        Log("Shared (no window, kept): " + text);
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool ShareText(const std::string& text) {
    return Sharer() ? Sharer()(text) : CopyToClipboard(text);
}

void SetTextSharer(TextSharer sharer) {
    Sharer() = std::move(sharer);
}

// This is the live list, not a copy: later shares and ForgetSharedTexts change what the caller
// sees.
const std::vector<std::string>& SharedTexts() {
    return Kept();
}

void ForgetSharedTexts() {
    Kept().clear();
}

}  // namespace engine
