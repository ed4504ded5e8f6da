/*
 * Turns lines of JSON into calls on the game, with a JSON answer for each command. Run reads the
 * lines, Handle parses one and looks its "cmd" up in commands_, and the handler found there checks
 * its arguments, then acts on the session's world, store or board. A refused argument comes back
 * through Fail, and the loop goes on with the next line. Of the handlers here only Step asks the
 * session to run frames, so whatever a tap or a resize sets going over time shows after a later
 * step.
 */
#include "app/ScriptDriver.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>

#include "app/AdsCommands.h"
#include "app/GameSession.h"
#include "app/LayoutCommand.h"
#include "app/ScriptArgs.h"
#include "app/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "game/board/HandleGameplay.h"
#include "game/progress/GlobalValue.h"
#include "game/tiles/OnetItem.h"

namespace onet {

// log_ is a member, so it is already built when this body runs, and the start errors logged here
// can reach it.
ScriptDriver::ScriptDriver(GameSession& session) : session_(session) {
    // Written before the driver listened: the first state still reports them.
    for (const std::string& line : session.StartErrors()) engine::LogError(line);
    // Wraps a member function as a Command. The wrapper keeps this driver's address, so the
    // handlers work only while the driver lives and stays where it was built.
    auto bind = [this](Json (ScriptDriver::*m)(const Json&)) {
        return [this, m](const Json& c) { return (this->*m)(c); };
    };
    commands_["step"] = bind(&ScriptDriver::Step);
    commands_["tap"] = bind(&ScriptDriver::Tap);
    commands_["click"] = bind(&ScriptDriver::Click);
    commands_["press"] = bind(&ScriptDriver::Press);
    commands_["key"] = bind(&ScriptDriver::Key);
    commands_["load"] = bind(&ScriptDriver::Load);
    commands_["layout"] = bind(&ScriptDriver::Layout);
    commands_["state"] = bind(&ScriptDriver::State);
    commands_["prefs"] = bind(&ScriptDriver::Prefs);
    commands_["set_pref"] = bind(&ScriptDriver::SetPref);
    commands_["clear_prefs"] = bind(&ScriptDriver::ClearPrefs);
    commands_["screenshot"] = bind(&ScriptDriver::Screenshot);
    commands_["resize"] = bind(&ScriptDriver::Resize);
    // Added last, so an ads command with the name of one above would take its place.
    AddAdsCommands(*this, session_.Ads());
}

// A name already in the table gets the new handler, built-in commands included. The exception is
// "quit", which Handle answers before it looks in the table.
void ScriptDriver::AddCommand(const std::string& name, Command handler) {
    commands_[name] = std::move(handler);
}

Json ScriptDriver::Handle(const std::string& line, bool& quit) {
    // With exceptions turned off, broken JSON gives a discarded value instead of a throw, so a bad
    // line becomes an ordinary error answer.
    Json c = Json::parse(line, nullptr, false);
    if (c.is_discarded()) return Fail("not valid JSON");
    if (!c.is_object()) return Fail("a command must be a JSON object");
    // The object test above has to come first, because looking up a key with [] in an array or a
    // number would throw.
    if (!c.contains("cmd") || !c["cmd"].is_string()) return Fail("missing \"cmd\"");
    std::string name = c["cmd"].get<std::string>();
    if (name == "quit") {
        // Only the flag is set here: Run still writes this answer, then leaves its loop before
        // reading another line.
        quit = true;
        return {{"ok", true}};
    }
    auto it = commands_.find(name);
    if (it == commands_.end()) return Fail("unknown command \"" + name + "\"");
    return it->second(c);
}

// The end of the input and a quit both return 0. Commands that failed do not change the exit code;
// they show only in their answers.
int ScriptDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool quit = false;
    while (!quit && std::getline(in, line)) {
        // A blank line gets no answer at all, so a program that counts answers must not count it.
        // The "\r" covers lines that end in CRLF.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Json answer = Handle(line, quit);
        // Indent -1 keeps the answer on one line. Text that is not valid UTF-8 would make dump
        // throw; with replace, the bad bytes go out as a substitute character.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        // A program may wait for this answer before it sends its next line, so the answer cannot
        // stay in the buffer.
        out.flush();
    }
    return 0;
}

Json ScriptDriver::Step(const Json& c) {
    std::string error;
    engine::World& world = session_.World();
    // "frames" wins when both are given, and "seconds" is then not even read. Zero frames is
    // accepted and leaves the time as it was.
    if (c.contains("frames")) {
        auto frames = args::Whole(c, "frames", 0, kMaxRunFrames, error);
        if (!frames) return Fail(error);
        for (long long f = 0; f < *frames; ++f) session_.Step();
    } else {
        auto seconds = args::Number(c, "seconds", 0, 86'400, error);
        if (!seconds) return Fail(error + " (or give \"frames\")");
        // However short the frames, one step ends: past the cap it is refused, not run.
        double frames = std::ceil(*seconds / session_.Settings().dt);
        if (frames > kMaxRunFrames)
            return Fail("\"seconds\" would run " + std::to_string(static_cast<long long>(frames)) +
                        " frames of --dt, more than the " + std::to_string(kMaxRunFrames) +
                        " one step may run");
        session_.RunFor(*seconds);
    }
    return {{"ok", true}, {"time", world.Time()}};
}

namespace {
std::string PathOf(engine::Button* b) {
    return b ? b->GetObject()->Path() : std::string();
}
}  // namespace

// Goes from a cell to the tile nearest its centre, then touches that tile where it stands. The
// answer names the button that took the touch, or null, so a script can tell when something else
// lay on top.
Json ScriptDriver::Tap(const Json& c) {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board) return Fail("no board on this screen");
    std::string error;
    auto row = args::Whole(c, "row", 0, board->Rows() - 1, error);
    if (!row) return Fail(error);
    auto col = args::Whole(c, "col", 0, board->Columns() - 1, error);
    if (!col) return Fail(error);
    engine::Vec2 cell = board->CellCentre(static_cast<int>(*row), static_cast<int>(*col));
    float half = board->CellPitch() / 2;
    OnetItem* nearest = nullptr;
    // Starting at half a pitch keeps a tile of the next cell from answering for an empty one. With
    // a pitch of 100, a tile 30 away is taken and lowers the limit to 30, so one at 40 is then
    // passed over.
    float best = half;
    std::vector<OnetItem*> tiles;
    board->GetObject()->GetComponentsInChildren(tiles);
    for (OnetItem* t : tiles) {
        // A removed tile stays among the children until the world flushes it, and must not be
        // tapped meanwhile.
        if (t->GetObject()->IsMarkedForDestroy()) continue;
        float d = engine::Distance(t->Centre(), cell);
        if (d <= best) best = d, nearest = t;
    }
    if (!nearest)
        return Fail("no tile at row " + std::to_string(*row) + ", col " + std::to_string(*col));
    engine::World& world = session_.World();
    // A touch on the tile's centre: whatever is on top there takes it, as on the screen.
    engine::Button* button = engine::TapAt(world, nearest->Centre());
    return {{"ok", true},
            {"tile", nearest->index},
            {"button", button ? Json(PathOf(button)) : Json(nullptr)}};
}

// The limits are those of the window at this moment, so they change after a resize. A click that
// hits no button is still ok, with a null button.
Json ScriptDriver::Click(const Json& c) {
    std::string error;
    engine::World& world = session_.World();
    auto x = args::Number(c, "x", 0, world.WindowWidth(), error);
    if (!x) return Fail(error);
    auto y = args::Number(c, "y", 0, world.WindowHeight(), error);
    if (!y) return Fail(error);
    engine::Button* button =
        engine::TapAtPixel(world, {static_cast<float>(*x), static_cast<float>(*y)});
    return {{"ok", true}, {"button", button ? Json(PathOf(button)) : Json(nullptr)}};
}

namespace {
void CollectNamed(engine::Object& o, const std::string& name, std::vector<engine::Object*>& out) {
    // An inactive object hides its whole branch, so a namesake below it neither counts nor makes
    // the name ambiguous.
    if (!o.ActiveSelf()) return;
    if (o.Name() == name) out.push_back(&o);
    for (auto& child : o.Children()) CollectNamed(*child, name, out);
}
}  // namespace

// Clicks the button directly, without a touch on the screen: unlike Tap and Click, it works even
// when something covers the button.
Json ScriptDriver::Press(const Json& c) {
    std::string error;
    auto name = args::Text(c, "object", error);
    if (!name) return Fail(error);
    engine::World& world = session_.World();
    engine::Object* target = nullptr;
    // A slash marks a path, looked up as it is. A bare name is searched for under every root and
    // must match exactly one active object, as picking the first of several would depend on their
    // order.
    if (name->find('/') != std::string::npos) {
        target = world.Find(*name);
    } else {
        std::vector<engine::Object*> found;
        for (auto& r : world.Roots()) CollectNamed(*r, *name, found);
        if (found.size() > 1)
            return Fail("\"" + *name + "\" names " + std::to_string(found.size()) +
                        " active objects; give its path");
        if (!found.empty()) target = found[0];
    }
    if (!target) return Fail("no active object \"" + *name + "\"");
    auto* button = target->GetComponent<engine::Button>();
    // Named, not a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
    const std::string path = target->Path();
    if (!button || !button->IsActiveAndEnabled())
        return Fail("\"" + path + "\" has no active button");
    if (!button->interactable) return Fail("the button \"" + path + "\" is not interactable");
    button->Click();
    return {{"ok", true}, {"button", target->Path()}};
}

// The same way as a key of the window, the page or a gamepad.
Json ScriptDriver::Key(const Json& c) {
    std::string error;
    auto key = args::Text(c, "key", error);
    if (!key) return Fail(error);
    if (!engine::IsKnownKey(*key)) return Fail("unknown key \"" + *key + "\"");
    engine::World& world = session_.World();
    bool taken = engine::PressKey(world, *key);
    // Read after the key has acted, so the answer shows where the focus ended up, not where it
    // was.
    engine::Button* focused = engine::FocusedButton(world);
    return {
        {"ok", true}, {"taken", taken}, {"focus", focused ? Json(PathOf(focused)) : Json(nullptr)}};
}

Json ScriptDriver::Load(const Json& c) {
    std::string error;
    auto scene = args::Text(c, "scene", error);
    if (!scene) return Fail(error);
    if (!GameSession::IsSceneName(*scene)) return Fail("\"" + *scene + "\" is not a scene name");
    if (c.contains("mode")) {
        if (!c["mode"].is_string()) return Fail("\"mode\" must be a mode name");
        std::string mode = c["mode"].get<std::string>();
        // The place of a name in this list is cast to the enum value, so the names must stand in
        // the order of the values, counted from 0.
        auto& names = EnumNames(static_cast<GameMode*>(nullptr));
        auto it = std::find(names.begin(), names.end(), mode);
        if (it == names.end()) return Fail("unknown mode \"" + mode + "\"");
        // The mode is set before the load, so the scene starts up with it. It stays set even when
        // the load then fails.
        GlobalValue::Mode(static_cast<GameMode>(it - names.begin()));
        // As a mode's button: its run, not a level picked on the level map.
        GlobalValue::chosenLevel = 0;
    }
    // The log may hold older errors. Only when the count grew during the load is the last one
    // given as the reason; otherwise the general message is used.
    size_t errorsBefore = log_.Errors().size();
    if (!session_.World().LoadSceneNow(*scene))
        return Fail(log_.Errors().size() > errorsBefore ? log_.Errors().back()
                                                        : "the scene could not be loaded");
    return {{"ok", true}, {"scene", *scene}};
}

Json ScriptDriver::Layout(const Json& c) {
    HandleGameplay* board = HandleGameplay::Instance;
    if (!board) return Fail("no board on this screen");
    std::string error;
    // The whole layout is parsed against the board's size before any of it is applied, so a parse
    // error leaves the tiles as they were.
    const std::optional<BoardLayout> layout =
        ParseLayout(c, board->Rows(), board->Columns(), error);
    if (!layout) return Fail(error);
    if (error = ApplyLayout(*board, *layout); !error.empty()) return Fail(error);
    // No frame runs before the next command unless a step asks for it, so objects marked for
    // removal are cleared here.
    session_.World().FlushDestroyed();
    return {{"ok", true}};
}

Json ScriptDriver::State(const Json&) {
    return DumpState(session_, log_);
}

Json ScriptDriver::Prefs(const Json&) {
    // Made an object from the start, so an empty store answers {} and not null.
    Json all = Json::object();
    for (auto& [k, v] : session_.Store().All()) all[k] = v;
    return {{"ok", true}, {"prefs", all}};
}

Json ScriptDriver::SetPref(const Json& c) {
    std::string error;
    auto key = args::Text(c, "key", error);
    if (!key) return Fail(error);
    if (key->empty()) return Fail("\"key\" must not be empty");
    // The range is that of a 32-bit int, so the cast below loses nothing: 3000000000 is refused,
    // not wrapped.
    auto value = args::Whole(c, "value", INT32_MIN, INT32_MAX, error);
    if (!value) return Fail(error);
    session_.Store().SetInt(*key, static_cast<int>(*value));
    return {{"ok", true}};
}

Json ScriptDriver::ClearPrefs(const Json&) {
    session_.Store().DeleteAll();
    return {{"ok", true}};
}

Json ScriptDriver::Screenshot(const Json& c) {
    std::string error;
    auto path = args::Text(c, "path", error);
    if (!path) return Fail(error);
    bool grey = false;
    // Optional, but a wrong type is refused: "grey": 1 gives an error, not a grey picture.
    if (c.contains("grey")) {
        if (!c["grey"].is_boolean()) return Fail("\"grey\" must be true or false");
        grey = c["grey"].get<bool>();
    }
    if (!SaveScreenshot(session_, *path, error, grey)) return Fail(error);
    return {{"ok", true}, {"path", *path}};
}

// The window takes a new size, as when a player drags its corner or turns the phone;
// the game lays itself out again in the frames that follow.
Json ScriptDriver::Resize(const Json& c) {
    std::string error;
    auto width = args::Whole(c, "width", 16, 16384, error);
    if (!width) return Fail(error);
    auto height = args::Whole(c, "height", 16, 16384, error);
    if (!height) return Fail(error);
    engine::World& world = session_.World();
    world.SetWindowSize(static_cast<int>(*width), static_cast<int>(*height));
    // Read after the new size is set, so the answer gives the play area that belongs to it.
    const engine::PixelBox& area = world.PlayArea();
    return {{"ok", true}, {"playArea", {area.x, area.y, area.w, area.h}}};
}

}  // namespace onet
