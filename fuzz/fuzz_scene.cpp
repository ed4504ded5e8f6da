// The scene and template reader: the input is read as a scene file, and as a template
// that a scene copies; whatever loads runs its first frames.
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    onetfuzz::LoadAndRun([&](engine::TemplateLibrary& templates, auto& out) {
        return engine::ReadSceneText(text, "fuzz.json", templates, out);
    });
    onetfuzz::WriteAsset("templates/Fuzz.json", data, size);
    onetfuzz::LoadAndRun([&](engine::TemplateLibrary& templates, auto& out) {
        return engine::ReadSceneText(
            R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                 {"name": "Copy", "template": "Fuzz"}]}]})",
            "copy.json", templates, out);
    });
    return 0;
}
