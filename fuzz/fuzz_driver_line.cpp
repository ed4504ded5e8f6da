// One script-driver line against a running headless session of the practice board. The
// session lives for the whole run, so lines act on whatever earlier ones left.
#include <unistd.h>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "fuzz/FuzzGame.h"

namespace {

onet::ScriptDriver& Driver() {
    static onet::GameSession* session = [] {
        // Screenshots land in a folder of the run's own, and saved progress too.
        const std::string home = onetfuzz::AssetsCopy() + "/run";
        std::filesystem::create_directories(home);
        if (::chdir(home.c_str()) != 0) std::abort();
        onet::Options options;
        options.headless = true;
        options.seed = 1;
        options.scene = "practice";
        options.dt = 1.0 / 10;
        options.dataDir = home;
        options.assetsDir = onetfuzz::AssetsCopy();
        engine::SetLogEcho(false);
        auto* s = new onet::GameSession(options);
        std::string error;
        if (!s->Start(error)) std::abort();
        return s;
    }();
    static onet::ScriptDriver driver(*session);
    return driver;
}

// Lines that only cost time or write outside the run's folder are not worth a run: long
// steps (refused or not, they are bounded), and screenshots with a folder in their path.
bool WorthRunning(const std::string& line) {
    nlohmann::json c = nlohmann::json::parse(line, nullptr, false);
    if (!c.is_object()) return true;
    for (const char* key : {"frames", "seconds"})
        if (c.contains(key) && c[key].is_number() && c[key].get<double>() > 30) return false;
    if (c.contains("path") && c["path"].is_string() &&
        c["path"].get<std::string>().find('/') != std::string::npos)
        return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    if (!WorthRunning(line)) return 0;
    bool quit = false;
    nlohmann::json answer = Driver().Handle(line, quit);
    // Every line is answered with a JSON object that says whether it worked.
    if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean()) std::abort();
    answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
