// One script-driver line against a running headless session of the practice board. The
// session lives for the whole run, so lines act on whatever earlier ones left.
#include "app/DrivenSession.h"
#include "fuzz/FuzzGame.h"

namespace {

// Where the session keeps its progress and its screenshots.
const std::string& RunFolder() {
    static const std::string* folder = [] {
        auto* f = new std::string(onetfuzz::AssetsCopy() + "/run");
        std::filesystem::create_directories(*f);
        return f;
    }();
    return *folder;
}

onet::ScriptDriver& Driver() {
    static onet::DrivenSession* game = [] {
        onet::Options options;
        options.headless = true;
        options.seed = 1;
        options.scene = "practice";
        options.dt = 1.0 / 10;
        options.dataDir = RunFolder();
        options.assetsDir = onetfuzz::AssetsCopy();
        engine::SetLogEcho(false);
        auto* g = new onet::DrivenSession;
        std::string error;
        if (!g->Start(options, {}, error)) std::abort();
        return g;
    }();
    return game->Driver();
}

// Lines that only cost time are not worth a run: long steps are bounded, but slow. A
// screenshot's file name is kept, its folder is the run's own, so nothing outside changes.
bool Prepare(std::string& line) {
    nlohmann::json c = nlohmann::json::parse(line, nullptr, false);
    if (!c.is_object()) return true;
    for (const char* key : {"frames", "seconds"})
        if (c.contains(key) && c[key].is_number() && c[key].get<double>() > 30) return false;
    // A window may be 16384 pixels a side; a screenshot of that under the sanitizers would
    // stop the run for memory, not for a fault.
    for (const char* key : {"width", "height"})
        if (c.contains(key) && c[key].is_number() && c[key].get<double>() > 2048) return false;
    if (c.contains("path") && c["path"].is_string()) {
        std::string name = std::filesystem::path(c["path"].get<std::string>()).filename().string();
        c["path"] = RunFolder() + "/" + name;
        line = c.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    if (!Prepare(line)) return 0;
    bool quit = false;
    nlohmann::json answer = Driver().Handle(line, quit);
    // Every line is answered with a JSON object that says whether it worked.
    if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean()) std::abort();
    answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
