#pragma once
// Handing a short text (a result to show friends) to the player: the clipboard on the
// desktop; the page's share sheet or clipboard in the browser, which sets its own sharer.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Hands the text on; true when the sharer took it.
bool ShareText(const std::string& text);

// What ShareText hands texts to. The default copies to the clipboard (SDL) while a window is
// up; without one (headless runs, tests) it keeps the text in SharedTexts and logs it.
// nullptr restores the default.
using TextSharer = std::function<bool(const std::string& text)>;
void SetTextSharer(TextSharer sharer);

// The texts the default sharer kept without a window, oldest first.
const std::vector<std::string>& SharedTexts();
void ForgetSharedTexts();

}  // namespace engine
