/*
 * Gathers what a script can know about the running game into one JSON object, and saves pictures
 * of it. DumpState asks the world, the board, the daily challenge, the sound, the ads and the log
 * in turn, each small function here building one section. Positions come in two kinds: world
 * points as the game holds them, and window pixels for anything a script may want to click.
 * SaveScreenshot stands apart: it checks the path, draws the world as it is now and writes the
 * file.
 */
#include "app/StateDump.h"

#include "app/AdsCommands.h"
#include "app/GameSession.h"
#include "app/ScreenshotPath.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SilentAudio.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Greyscale.h"
#include "engine/gfx/Screenshot.h"
#include "engine/platform/ShareText.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/board/HandleGameplay.h"
#include "game/control/GameManager.h"
#include "game/daily/DailyPlay.h"
#include "game/tiles/OnetItem.h"
#include "game/ui/GUI_UI.h"
#include "game/ui/MenuManager.h"

namespace onet {
namespace {
using Json = nlohmann::json;

Json Point(engine::Vec2 p) {
    return Json::array({p.x, p.y});
}

// Where a world point is in the window, in pixels, y down.
Json OnScreen(const engine::World& world, engine::Vec2 p) {
    return Point(engine::Canvas::WorldToWindowPixel(world, p));
}

// Every active button by path, with the rectangle a tap must land in, in window pixels.
// Where an object's rectangle lies on the window, in pixels from the top-left corner.
Json PixelRect(const engine::World& world, const engine::Object& o) {
    // World y grows upwards and window y downwards, so the top left corner takes the smaller x and
    // the larger y. For a centre of (0, 0) and a size of (2, 1) the corners are (-1, 0.5) and (1,
    // -0.5). Each is turned into pixels by itself, and their difference gives a positive width and
    // height.
    engine::WorldRect r = engine::WorldRectOf(o, false);
    engine::Vec2 half = r.size * 0.5f;
    engine::Vec2 topLeft =
        engine::Canvas::WorldToWindowPixel(world, {r.center.x - half.x, r.center.y + half.y});
    engine::Vec2 bottomRight =
        engine::Canvas::WorldToWindowPixel(world, {r.center.x + half.x, r.center.y - half.y});
    return {{"x", topLeft.x},
            {"y", topLeft.y},
            {"w", bottomRight.x - topLeft.x},
            {"h", bottomRight.y - topLeft.y}};
}

// The path is the key, so of two buttons with the same path only the later one is kept. A button
// that cannot be used now is still listed, with interactable false.
Json DumpButtons(const engine::World& world) {
    Json out = Json::object();
    for (engine::Button* b : world.FindObjectsOfType<engine::Button>()) {
        if (!b->IsActiveAndEnabled() || b->GetObject()->IsMarkedForDestroy()) continue;
        Json rect = PixelRect(world, *b->GetObject());
        rect["interactable"] = b->interactable;
        out[b->GetObject()->Path()] = rect;
    }
    return out;
}

// The banner's strip on the window while it is shown, else null.
Json BannerRect(const engine::World& world) {
    // Found by its path: if the object is renamed or moved in the tree, the answer becomes null,
    // just as when the banner is hidden.
    const engine::Object* banner = world.Find("Adverts/Banner");
    if (!banner || !banner->ActiveInHierarchy()) return nullptr;
    return PixelRect(world, *banner);
}

Json DumpGame(const GameManager& gm) {
    return {{"state", engine::EnumName(gm.State)},
            {"isPlaying", gm.isPlaying},
            {"score", gm.Score},
            {"bestScore", gm.BestScore},
            {"hintLeft", gm.HintLeft},
            {"swapLeft", gm.SwapLeft},
            {"combo", gm.Combo},
            {"time", gm.time},
            {"timer", gm.Timer},
            {"mode", gm.GameMode},
            {"level", gm.CurrentLevel},
            {"totalLevel", gm.TotalLevel}};
}

// Lists tiles by where they are, not by a stored cell, and leaves out those already marked for
// removal. "x", "y", "points" and the two corner points are in world units; only "screen" is in
// window pixels.
Json DumpBoard(const engine::World& world, HandleGameplay& board) {
    Json tiles = Json::array();
    std::vector<OnetItem*> all;
    board.GetObject()->GetComponentsInChildren(all);
    for (OnetItem* t : all) {
        if (t->GetObject()->IsMarkedForDestroy()) continue;
        int r, c;
        // Fills r and c from the tile's present position, so a tile between two cells reports the
        // nearer one.
        board.NearestCell(t->Centre(), r, c);
        engine::Vec2 p = t->Centre();
        tiles.push_back({{"index", t->index},
                         {"row", r},
                         {"col", c},
                         {"x", p.x},
                         {"y", p.y},
                         {"screen", OnScreen(world, p)},
                         {"id", t->ID},
                         {"locked", t->IsLocked()},
                         {"explosion", t->IsExplosion()},
                         {"inPlay", t->IsEnabled()},
                         {"picked", t->anim() && t->anim()->GetBool("ispicked")}});
    }
    Json points = Json::array();
    for (auto& p : board.Points) points.push_back(Point(p));
    OnetItem* start = board.startItem.Get();
    Json hint = nullptr;
    // A hint is a pair: with only one of the two set, the answer stays null.
    if (board.hint1 && board.hint2) hint = Json::array({board.hint1->index, board.hint2->index});
    return {{"rows", board.Rows()},
            {"cols", board.Columns()},
            {"pitch", board.Pitch()},
            {"minPoint", Point(board.MinPoint())},
            {"maxPoint", Point(board.MaxPoint())},
            {"mode", engine::EnumName(board.Mode)},
            {"gravity", engine::EnumName(board._ArcadeGravityDirection)},
            {"startItem", start ? Json(start->index) : Json(nullptr)},
            {"hint", hint},
            {"numberLine", board.numberLine},
            {"points", points},
            {"tiles", tiles}};
}

Json DumpSounds(GameSession& session) {
    Json out = Json::array();
    // Only the silent player keeps a list of what it was asked to play. With another one the
    // section is an empty array, which then does not mean that nothing sounded.
    auto* silent = dynamic_cast<engine::SilentAudio*>(&session.Audio());
    if (!silent) return out;
    for (auto& s : silent->TakePlayed())
        out.push_back(
            {{"clip", s.clip}, {"channel", s.channel}, {"loudness", s.loudness}, {"loop", s.loop}});
    return out;
}
}  // namespace

// Three dates can differ here: "date" is the day DailyDay gives, or null; "today" is the current
// one; and "last" carries the date of its own outcome. "record" is what the store holds for today,
// so it can be null while "last" is filled.
Json DumpDaily(GameSession& session) {
    const std::optional<DailyDate> day = DailyDay();
    Json last = nullptr;
    if (const std::optional<DailyOutcome>& o = LastDailyOutcome())
        last = {{"date", DateText(o->date)},
                {"stars", o->result.stars},
                {"score", o->result.score},
                {"seconds", o->result.seconds},
                {"scored", o->scored}};
    Json record = nullptr;
    if (const std::optional<DailyResult> r = ReadDaily(session.Store(), Today()))
        record = {{"stars", r->stars}, {"score", r->score}, {"seconds", r->seconds}};
    return {{"date", day ? Json(DateText(*day)) : Json(nullptr)},
            {"today", DateText(Today())},
            {"record", record},
            {"streak", DailyStreak(session.Store())},
            {"last", last},
            {"shared", engine::SharedTexts()}};
}

// "game", "board" and "panels" are present only while their object exists, so a script must test
// for the key. The other sections are always there, some of them empty or null.
Json DumpState(GameSession& session, engine::LogCapture& log) {
    engine::World& world = session.World();
    Json state = {{"ok", true}, {"scene", world.ActiveSceneName()}, {"time", world.Time()}};
    if (GameManager::Instance) state["game"] = DumpGame(*GameManager::Instance);
    if (HandleGameplay::Instance) state["board"] = DumpBoard(world, *HandleGameplay::Instance);
    if (MenuManager::Instance) {
        Json panels = Json::object();
        for (auto& [name, panel] : MenuManager::Instance->Panels())
            panels[name] = panel && panel->ActiveSelf();
        // The extra-time offer belongs to the display, not the panel manager: a panel all the same.
        if (GUI_UI* hud = GUI_UI::instance)
            panels["AddTime"] = hud->AddTimeMenu && hud->AddTimeMenu->ActiveSelf();
        state["panels"] = panels;
    }
    Json labels = Json::object();
    // Keyed by path like the buttons, so of two enabled texts on one object path the later one
    // wins.
    for (engine::Text* t : world.FindObjectsOfType<engine::Text>())
        if (t->IsEnabled()) labels[t->GetObject()->Path()] = t->text;
    state["labels"] = labels;
    state["buttons"] = DumpButtons(world);
    engine::Button* focused = engine::FocusedButton(world);
    state["focus"] = {{"button", focused ? Json(focused->GetObject()->Path()) : Json(nullptr)},
                      {"shown", world.Focus().shown}};
    state["daily"] = DumpDaily(session);
    state["sounds"] = DumpSounds(session);
    state["vibrations"] = engine::Vibrations();
    state["ads"] = DumpAds(session.Ads());
    // Goes into the object set on the line before; the other way round, that assignment would wipe
    // it out.
    state["ads"]["bannerRect"] = BannerRect(world);
    // Taken after the sections above, so what they log while being built can go out in this same
    // answer.
    state["log"] = log.TakeLines();
    state["errors"] = log.TakeErrors();
    return state;
}

// Returns false with the reason in error. On success error is empty, as the path check has already
// cleared any older message.
bool SaveScreenshot(GameSession& session, const std::string& path, std::string& error, bool grey) {
    // Checked before anything is drawn, so a refused path costs no rendering and touches no file.
    error = ScreenshotPathProblem(path);
    if (!error.empty()) return false;
    engine::SoftwareCanvas* canvas = session.ScreenshotCanvas(error);
    if (!canvas) return false;
    engine::DrawList list;
    // Built afresh from the world as it stands, without running a frame: changes that need time
    // are in the picture only after a step.
    engine::BuildDrawList(session.World(), list);
    canvas->Draw(list);
    // Works on the finished pixels, so it has to come after Draw and before the save.
    if (grey) engine::MakeGreyscale(canvas->Surface());
    return canvas->SavePng(path, error);
}

}  // namespace onet
