#include "app/web/PageHooks.h"

#include <emscripten.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/ShareText.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/Window.h"
#include "engine/ui/Language.h"
#include "game/daily/DailyDate.h"
#include "game/daily/DailyRecord.h"
#include "game/progress/GlobalValue.h"
#include "game/ui/Announcer.h"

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

// The store's file reaches the browser's storage a moment after each save, and a
// reload in that moment would lose the save; so the page also keeps every save's
// values in the browser's local storage, which is written at once. The page hands
// that copy back here before the game starts, and it is the latest one.
constexpr const char* kPageCopy = "/tmp/onet-progress.json";

void WritePageCopy(const engine::Store& store) {
    Json values = Json::object();
    for (const auto& [key, value] : store.All()) values[key] = value;
    std::ofstream(kPageCopy) << values.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RestorePageCopy(engine::Store& store) {
    std::ifstream in(kPageCopy);
    if (!in) return;
    Json copy = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (!copy.is_object()) {
        engine::LogError("store: the page's copy of the progress is unreadable; using the file's");
        return;
    }
    engine::SavePoint save(store);
    for (const auto& [key, value] : store.All())
        if (!copy.contains(key)) store.DeleteKey(key);
    for (const auto& [key, value] : copy.items()) {
        if (!value.is_number_integer() || value < INT_MIN || value > INT_MAX) continue;
        int wanted = value.get<int>();
        if (!store.HasKey(key) || store.GetInt(key, 0) != wanted) store.SetInt(key, wanted);
    }
}

// The page reads in the player's language: its lang and the canvas's name follow it.
void TellPageTheLanguage() {
    const std::string name = engine::Translate("canvas.name");
    EM_ASM(
        {
            if (Module.onetLanguage) Module.onetLanguage(UTF8ToString($0), UTF8ToString($1));
        },
        engine::CurrentLanguage().c_str(), name.c_str());
}

void ShowPageNotice(const std::string& text) {
    engine::Log("page: " + text);
    EM_ASM(
        {
            if (Module.onetNotice) Module.onetNotice(UTF8ToString($0));
        },
        text.c_str());
}

// The page's address may ask for a day's challenge (?daily=YYYY-MM-DD): a real date up to
// today opens it from the home screen; anything else is refused with a notice on the page.
void OpenAskedDaily() {
    char asked[72] = {};
    const int found = EM_ASM_INT(
        {
            const day = new URLSearchParams(location.search).get('daily');
            if (day == null) return 0;
            stringToUTF8(day, $0, $1);
            return 1;
        },
        asked, static_cast<int>(sizeof asked));
    if (!found) return;
    const std::string text(asked);
    const std::optional<DailyDate> date = ParseDailyDate(text);
    if (!date)
        ShowPageNotice(engine::Translate("daily.notADate", {{"text", text}}));
    else if (DayCount(*date) > DayCount(Today()))
        ShowPageNotice(engine::Translate("daily.future", {{"date", DateText(*date)}}));
    else
        GlobalValue::dailyToOpen = DateNumber(*date);
}

// SHARE hands the text to the system's share sheet where there is one, else the clipboard.
bool ShareFromPage(const std::string& text) {
    return EM_ASM_INT(
               { return Module.onetShare ? (Module.onetShare(UTF8ToString($0)) ? 1 : 0) : 0; },
               text.c_str()) != 0;
}

}  // namespace

void ConnectToPage(GameSession& session) {
    pageDriver = std::make_unique<ScriptDriver>(session);
    RestorePageCopy(session.Store());
    // The page's lang and the canvas's name follow a language chosen in the settings too.
    engine::OnLanguageChange(TellPageTheLanguage);
    // The restored copy may hold other settings than the file read at the start; motion
    // starts from the browser's prefers-reduced-motion until the player chooses.
    session.LoadSettings(EM_ASM_INT({ return Module.onetReducedMotion ? 1 : 0; }) != 0);
    TellPageTheLanguage();
    engine::SetTextSharer(ShareFromPage);
    OpenAskedDaily();
    // The phone's own buzz where the browser has one.
    engine::UseBuzzer([](int milliseconds) {
        EM_ASM(
            {
                if (navigator.vibrate) navigator.vibrate($0);
            },
            milliseconds);
    });
    ListenToAnnouncements([](const std::string& text) {
        EM_ASM(
            {
                if (Module.onetAnnounce) Module.onetAnnounce(UTF8ToString($0));
            },
            text.c_str());
    });
    // The page writes its copy back to the browser's storage, at most one write at a time.
    session.Store().OnSaved([&store = session.Store()] {
        WritePageCopy(store);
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
