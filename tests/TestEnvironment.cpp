// Every test runs without a display or a sound card: SDL uses its dummy
// drivers unless the caller chose others. The game's texts are the shipped
// table's, and English whatever the machine's locale, for the tests and the
// programs they start.
#include <cstdlib>
#include <string>

#include "engine/ui/Language.h"

namespace {
const bool kHeadlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LC_ALL", "C", 1);
    std::string error;
    if (auto table = engine::StringTable::Read(ONET_ASSETS_DIR "/text/strings.json", error))
        engine::UseStringTable(std::move(*table));
    return true;
}();
}  // namespace
