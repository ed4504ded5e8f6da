// The level-set reader: the input replaces the easy level set, and the real play screen is
// loaded with it, so its first board deals and opens.
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    onetfuzz::WriteAsset("levels/ClassicEasy.json", data, size);
    onetfuzz::LoadAndRun([](engine::TemplateLibrary& templates, auto& out) {
        return engine::ReadSceneFile(onetfuzz::AssetsCopy() + "/scenes/play.json", templates, out);
    });
    return 0;
}
