#include "app/web/PageHooks.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace onet {
namespace {

// The page calls in through a plain C function, so the driver it talks to
// lives here for as long as the page does.
std::unique_ptr<ScriptDriver> pageDriver;
std::string lastAnswer;

// Commands that move or stop the headless clock: in a page the browser owns the frames.
bool NeedsHeadlessClock(const std::string& name) {
    return name == "step" || name == "screenshot" || name == "quit";
}

Json Answer(const std::string& line) {
    Json c = Json::parse(line, nullptr, false);
    if (c.is_object() && c.contains("cmd") && c["cmd"].is_string() &&
        NeedsHeadlessClock(c["cmd"].get<std::string>()))
        return ScriptDriver::Fail("\"" + c["cmd"].get<std::string>() +
                                  "\" needs the headless clock; the page runs in real time");
    if (c.is_object() && c.value("cmd", Json()) == "resize")
        return ScriptDriver::Fail(
            "\"resize\" is for headless runs; the page follows the browser's window");
    bool quit = false;
    return pageDriver->Handle(line, quit);
}

}  // namespace

void ConnectToPage(GameSession& session) {
    pageDriver = std::make_unique<ScriptDriver>(session);
    // The page writes its copy back to the browser's storage, at most one write at a time.
    session.Store().OnSaved([] {
        EM_ASM({
            if (Module.onetSave) Module.onetSave();
        });
    });
    if (EM_ASM_INT({ return Module.onetStorageRefused ? 1 : 0; }))
        engine::Log("store: the browser refused its storage; keeping values in memory only");
}

}  // namespace onet

// The page is being put away (pagehide): the game pauses as on any leaving.
extern "C" EMSCRIPTEN_KEEPALIVE void onet_page_left() {
    engine::Window::PostLeave();
}

// window.onet.command(line): one driver line in, its JSON answer out. The
// answer stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* onet_command(const char* line) {
    using onet::Json;
    onet::lastAnswer =
        onet::pageDriver
            ? onet::Answer(line ? line : "").dump(-1, ' ', false, Json::error_handler_t::replace)
            : R"({"ok":false,"error":"the game has not started"})";
    return onet::lastAnswer.c_str();
}
