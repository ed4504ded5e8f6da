#include "engine/platform/AppInfo.h"

#include <SDL.h>

// A packaged build passes its own identifier; development builds use ours.
#ifndef ONET_APP_ID
#define ONET_APP_ID "studio.onet.game"
#endif
#ifndef ONET_VERSION
#define ONET_VERSION "0.0.0"
#endif

namespace engine {

std::string AppVersion() {
    return ONET_VERSION;
}

std::string AppIdentifier() {
    return ONET_APP_ID;
}

std::string ProgramDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir(base);
    SDL_free(base);
    return dir;
}

}  // namespace engine
